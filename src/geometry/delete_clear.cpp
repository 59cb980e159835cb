/*
 * Deleting and clearing go through the table operations and then FinishEdit, so each command that
 * changes the drawing leaves the crossing points rebuilt and an undo snapshot written.
 * DeleteContourOf maps the traced contour's element codes back to slots before deleting them.
 */
#include "geometry/delete_clear.h"

#include <vector>

#include "geometry/element_codes.h"
#include "geometry/edit_finish.h"
#include "geometry/traced_contour.h"
#include "model/entity_table.h"
#include "model/path_table.h"

namespace zantor {

void DeleteSelection(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows) {
  DeleteEntities(doc, slots, pointRows);
  FinishEdit(doc);
}

int32_t DeleteContourOf(Document& doc, int32_t slot) {
  // A slot outside 1..kScanTopSlot, or an empty one, deletes nothing and writes no snapshot.
  if (slot < 1 || slot > kScanTopSlot || !doc.entities[slot].Occupied()) return 0;
  std::vector<int32_t> slots;
  const int32_t contour = TraceContourOf(doc, slot);
  // A negative index means no contour was traced, and codes that resolve to no slot are skipped.
  if (contour >= 0) {
    const ElementCodeMap codes(doc);
    for (const int32_t code : doc.contours[contour])
      if (const int32_t member = codes.SlotOf(code); member > 0) slots.push_back(member);
  }
  // Falling back to the entity alone means the count returned is at least 1 here.
  if (slots.empty()) slots.push_back(slot);
  DeleteSelection(doc, slots);
  return static_cast<int32_t>(slots.size());
}

void ClearDrawing(Document& doc) {
  ClearPathsAndSay(doc);
  ClearDocument(doc);
  doc.currentPath.clear();
  FinishEdit(doc);
}

}  // namespace zantor
