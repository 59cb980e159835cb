/*
 * Elements enter the table through the entity-table adders, or overwrite an occupied slot in
 * place.
 */
#include "geometry/element_store.h"

#include "model/entity_table.h"

namespace zantor {

int32_t AppendElement(Document& doc, const ElementRecord& e) {
  // Recomputing nextSlot first places the new entity after the highest occupied slot.
  RecomputeNextSlot(doc);
  const auto& g = e.geom;
  if (e.kind == EntityKind::Line) return AddLine(doc, g[kXs], g[kYs], g[kXe], g[kYe]);
  if (!IsArc(e.kind)) return -1;
  const int32_t slot = AddArc(doc, g[kCx], g[kCy], g[kR], g[kXs], g[kYs], g[kXe], g[kYe]);
  // The element's own kind, which carries its direction, replaces the kind set by AddArc.
  if (slot > 0) doc.entities[slot].kind = e.kind;
  return slot;
}

void ReplaceGeometry(Document& doc, int32_t slot, const ElementRecord& e) {
  doc.entities[slot].kind = e.kind;
  doc.entities[slot].geom = e.geom;
  // FitPointsToArcs switches this off while it stores and marks staleness itself afterwards.
  if (doc.refreshCrossPoints) doc.crossPointsStale = true;
}

}  // namespace zantor
