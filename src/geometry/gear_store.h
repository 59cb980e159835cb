// Storing the elements of a generated gear with their construction codes, and duplicating a slot.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Construction codes of the gear generator: radial and rack bottom lines, arcs and every duplicated
/// tooth element.
constexpr int32_t kGearLineOrigin = 13;
constexpr int32_t kGearArcOrigin = 16;

/// Stores the element at nextSlot with this origin: a line through AddLine, an arc through AddCircle
/// with its kind and ends set afterwards (so the flags follow the origin as for any stored circle).
/// The slot, or -1 when the table refuses it.
int32_t StoreElementWithOrigin(Document& doc, const ElementRecord& e, int32_t origin);

/// Stores a copy of the slot's kind and geometry at nextSlot with a new label of its series and the
/// given origin. The new slot, or -1 for an empty or out-of-range slot and when the table refuses it
/// (a full table says "图段太多!").
int32_t DuplicateEntity(Document& doc, int32_t slot, int32_t origin);

/// Empties the slots from `first` up to nextSlot, freeing their labels, and makes `first` the next
/// slot again: what a failed generation stored since it began at `first`.
void RemoveStoredFrom(Document& doc, int32_t first);

}  // namespace zantor
