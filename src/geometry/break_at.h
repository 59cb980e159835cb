// Breaking one entity in two at a point.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Splits the entity in `slot` at the projection of p (the foot of the perpendicular on a line, the
/// point of the circle in p's direction from the centre for an arc): the entity now ends there and a
/// new entity of the same kind (same centre and radius) runs from there to the old end; a full circle
/// becomes two arcs. Returns the new slot and finishes the edit, or -1 with nothing changed when the
/// projection is not on the entity, lies on one of its ends, or the table refuses the new piece.
int32_t BreakAt(Document& doc, int32_t slot, Point p);

}  // namespace zantor
