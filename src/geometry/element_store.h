// Storing a line or arc given as an element: the copies, pieces and offsets of the editing operations.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Stores the element after the highest occupied slot, so no entity moves: a line through AddLine
/// (origin 1, triple from its ends), an arc through AddArc with its kind set afterwards. The slot, or
/// -1 when the table refuses it.
int32_t AppendElement(Document& doc, const ElementRecord& e);

/// Writes p into the geometry at index and index + 1 (kXs for the start, kXe the end, kCx the centre)
/// of an element or entity record.
template <typename Record>
void SetGeomPoint(Record& e, int index, Point p) {
  e.geom[index] = p.x;
  e.geom[index + 1] = p.y;
}

/// Writes kind and geometry of an element into an occupied slot (label, origin and refs stay) and
/// marks the crossing points stale.
void ReplaceGeometry(Document& doc, int32_t slot, const ElementRecord& e);

}  // namespace zantor
