// The second contour of a taper or upper/lower job: the inactive table beside the entity table, the
// exchange of the two, and the fingerprint that tells whether an upper contour still belongs to the
// lower contour, path and taper it was made from.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// How the elements of the upper contour pair with those of the lower one.
enum class UpperPairing : int32_t {
  None = 0,    // no upper contour
  BySlot = 1,  // generated from the lower by a taper: an element and its partner share slot and code
  ByWalk = 2,  // drawn separately and matched: the k-th element from one start point pairs with the k-th
               // from the other
};

/// Exchanges the entity table (kind, geometry, label of slots 1 to 9786) with the inactive table, and
/// the contour descriptions. The labels now in the entity table are marked in use, so that labels
/// handed out later avoid those of both tables. Selections are emptied.
void SwapContours(Document& doc);

/// True when the inactive table holds an element.
bool HasInactiveContour(const Document& doc);

/// Empties the inactive table, its description and its generated paths, and forgets the pairing.
void ClearUpperContour(Document& doc);

/// Fingerprint of what an upper contour is made from: both tables, and with BySlot pairing also the
/// points of path p and the taper settings. Computed with the lower contour in the entity table.
uint64_t UpperSourceKey(const Document& doc, UpperPairing pairing, int32_t p);

/// Said on the command line when a 3B program is written for a job with an upper contour.
inline constexpr char kProgramHasNoTaper[] = "3B程序不含锥度";

/// Runs a block with the lower contour in the entity table whatever the view shows: swaps when the
/// upper is being edited and swaps back when it ends.
class LowerContourInEditor {
 public:
  explicit LowerContourInEditor(Document& doc);
  ~LowerContourInEditor();
  LowerContourInEditor(const LowerContourInEditor&) = delete;
  LowerContourInEditor& operator=(const LowerContourInEditor&) = delete;

 private:
  Document& doc_;
  bool swapped_;
};

}  // namespace zantor
