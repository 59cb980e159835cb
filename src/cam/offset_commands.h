// The offset command's two modes: a parallel copy of one entity, or of the whole contour holding it.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Adds the parallel line or concentric arc at distance d on the side of `side` (a click): a line's
/// copy moves to whichever of start + d * n and start - d * n (n its right-hand normal) lies nearer the
/// click; an arc grows by d, or shrinks by d when the click lies inside its circle. The picked entity
/// stays. Returns the new slot and finishes the edit, or -1 when the table refuses the copy (for
/// instance a radius not above the minimum).
int32_t OffsetEntity(Document& doc, int32_t slot, Point side, double d);

/// Adds the offset of the whole traced contour holding the entity in `slot`, made by the whole-contour
/// offset of wire compensation (OffsetWholeContour: elements turned head to tail, offset, neighbours
/// joined where their offsets cross), on the side of `side` as OffsetEntity judges it for the picked
/// entity. Returns the number of entities stored and finishes the edit; -1 with nothing stored when the
/// entity is in no contour or the offset leaves nothing.
int32_t OffsetContour(Document& doc, int32_t slot, Point side, double d);

}  // namespace zantor
