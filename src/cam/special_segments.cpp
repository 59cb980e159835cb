// Storing the picked special compensation segments.
#include "cam/special_segments.h"

#include <algorithm>

#include "cam/path_dialogs.h"
#include "model/entity_table.h"

namespace zantor {

void StoreSpecialSegments(Document& doc, const std::vector<int32_t>& pickedSlots) {
  // Duplicates are dropped and first-seen order is kept, so slots {5, 3, 5} give {5, 3}.
  std::vector<int32_t> slots;
  for (int32_t slot : pickedSlots)
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
  // The dialog is shown once, even when no slot remains, and its single amount goes to every
  // stored segment.
  const CompensationChoice choice = AskCompensation(doc);
  for (int32_t slot : slots) {
    const int32_t code = slot >= 1 && slot < kEntitySlots ? ElementCode(doc, slot) : -1;
    if (code < 0) continue;
    // The two lists grow together, so index i of each describes the same segment.
    doc.specialCodes.push_back(code);
    doc.specialOffsetUm.push_back(choice.amountUm);
  }
}

}  // namespace zantor
