/*
 * Places generated gear elements in the entity table at nextSlot with a construction code, copies
 * stored slots the same way, and takes back a failed run by erasing everything from its first slot
 * onward.
 */
#include "geometry/gear_store.h"

#include <algorithm>

#include "geometry/primitives.h"
#include "model/entity_table.h"

namespace zantor {

int32_t StoreElementWithOrigin(Document& doc, const ElementRecord& e, int32_t origin) {
  const auto& g = e.geom;
  if (e.kind == EntityKind::Line) return AddLine(doc, g[kXs], g[kYs], g[kXe], g[kYe], origin);
  // Only lines and the arc kinds are stored; any other kind gets -1.
  if (!IsArc(e.kind)) return -1;
  const int32_t slot = AddCircle(doc, g[kCx], g[kCy], g[kR], origin);
  if (slot < 0) return -1;
  EntityRecord& stored = doc.entities[slot];
  stored.kind = e.kind;
  stored.geom = e.geom;
  return slot;
}

int32_t DuplicateEntity(Document& doc, int32_t slot, int32_t origin) {
  if (slot < 1 || slot > kMaxEntitySlot || !doc.entities[slot].Occupied()) return -1;
  return StoreElementWithOrigin(doc, doc.entities[slot].Element(), origin);
}

void RemoveStoredFrom(Document& doc, int32_t first) {
  // Slot 0 is never erased, and the loop stops at the table's end even if nextSlot lies beyond it.
  for (int32_t slot = std::max(first, 1); slot < doc.nextSlot && slot < kEntitySlots; ++slot)
    EraseEntity(doc, slot);
  doc.nextSlot = first;
}

}  // namespace zantor
