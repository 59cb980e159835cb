// Exchanging the two contours and fingerprinting what an upper contour was made from.
#include "cam/upper_lower.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "geometry/end_point_lookup.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kSwapTopSlot = kScanTopSlot;  // slots 1 to 9786 are exchanged

// FNV-1a over the bytes of plain values.
class Fingerprint {
 public:
  template <typename T>
  void Add(const T& value) {
    // Each byte of the value's object representation is mixed in with xor and then multiply, in
    // memory order.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  }
  uint64_t Value() const { return hash_ == 0 ? 1 : hash_; }  // 0 means "no upper"

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void AddElements(Fingerprint& f, int32_t slot, const ElementRecord& e) {
  // Empty slots add nothing. The slot number is hashed, so the same element in another slot gives
  // a different key.
  if (e.kind == EntityKind::Empty) return;
  f.Add(slot);
  f.Add(e.kind);
  for (double v : e.geom) f.Add(v);
}

}  // namespace

void SwapContours(Document& doc) {
  for (int32_t slot = 1; slot <= kSwapTopSlot; ++slot) {
    EntityRecord& e = doc.entities[slot];
    ElementRecord& other = doc.inactive[slot];
    // Only kind, geometry and label are exchanged; any other member of the entity record stays in
    // the slot.
    std::swap(e.kind, other.kind);
    std::swap(e.geom, other.geom);
    std::swap(e.label, doc.inactiveLabel[slot]);
    // Empty slots and labels outside 0 to kLabelNumbers-1 are not marked. Marks are only ever set
    // here, so labels seen in either table stay reserved after swapping back.
    if (!e.Occupied() || e.label < 0 || e.label >= kLabelNumbers) continue;
    (IsArc(e.kind) ? doc.arcLabelUsed : doc.lineLabelUsed)[e.label] = 1;
  }
  std::swap(doc.contours, doc.inactiveContours);
  // Selections, bad elements, the next free slot, cross points and end-point lookups all describe
  // the old table, so each is reset or marked stale.
  doc.selectionList.clear();
  doc.pointSelectionList.clear();
  doc.badElements.clear();
  RecomputeNextSlot(doc);
  doc.crossPointsStale = true;
  MarkEndPointsChanged(doc);
}

bool HasInactiveContour(const Document& doc) {
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot)
    if (doc.inactive[slot].kind != EntityKind::Empty) return true;
  return false;
}

void ClearUpperContour(Document& doc) {
  std::fill(doc.inactive.begin(), doc.inactive.end(), ElementRecord{});
  std::fill(doc.inactiveLabel.begin(), doc.inactiveLabel.end(), 0);
  doc.inactiveContours.clear();
  std::fill(doc.inactiveWork.begin(), doc.inactiveWork.end(), ElementRecord{});
  for (auto& pass : doc.inactivePasses) pass.clear();
  // Pairing 0 is UpperPairing::None. Key 0 means no upper, and Fingerprint::Value never returns
  // it.
  doc.upperPairing = 0;
  doc.upperSourceKey = 0;
}

uint64_t UpperSourceKey(const Document& doc, UpperPairing pairing, int32_t p) {
  Fingerprint f;
  // The pairing is hashed first, so identical tables give different keys under different pairings.
  f.Add(pairing);
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) AddElements(f, slot, doc.entities[slot].Element());
  // The -1 marks where the entity table ends, so an element moved to the inactive table at the
  // same slot changes the key.
  f.Add(-1);
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) AddElements(f, slot, doc.inactive[slot]);
  // With ByWalk, the key also depends on the start slots the two walks begin at.
  if (pairing == UpperPairing::ByWalk) {
    f.Add(doc.lowerStartSlot);
    f.Add(doc.upperStartSlot);
  }
  // Path points and taper settings count only for BySlot with p in 0 to kPathRows-1; other cases
  // end here.
  if (pairing != UpperPairing::BySlot || p < 0 || p >= kPathRows) return f.Value();
  for (double v : {doc.pathThreadX[p], doc.pathThreadY[p], doc.pathCutInX[p], doc.pathCutInY[p], doc.pathDirX[p],
                   doc.pathDirY[p]})
    f.Add(v);
  f.Add(doc.pathOffsetSide[p]);
  f.Add(doc.workpieceHeight);
  f.Add(doc.wholeTaperOn);
  f.Add(doc.wholeTaperDeg);
  f.Add(doc.wholeTaperType);
  // Taper entries are hashed in list order, so the same entries reordered give a different key.
  for (const SegmentTaper& t : doc.segmentTapers) {
    f.Add(t.code);
    f.Add(t.deg);
    f.Add(t.type);
  }
  return f.Value();
}

// contourView 1 means the upper contour is in the entity table. The constructor swaps it out and
// sets the view to 0.
LowerContourInEditor::LowerContourInEditor(Document& doc) : doc_(doc), swapped_(doc.contourView == 1) {
  if (!swapped_) return;
  SwapContours(doc_);
  doc_.contourView = 0;
}

// The tables are swapped back only when the constructor swapped them, and the view returns to 1.
LowerContourInEditor::~LowerContourInEditor() {
  if (!swapped_) return;
  SwapContours(doc_);
  doc_.contourView = 1;
}

}  // namespace zantor
