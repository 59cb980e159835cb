// The cut points of an entity: where the other entities of the drawing cross or touch it, in running
// order. Trimming cuts at them; the trim command's hover preview shows them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// Points of the entity in `slot` where another occupied slot (1..9786) crosses it (on both entities),
/// plus its start, or else its end, when that end meets an end of the other entity within
/// kSamePointDistance. Sorted from the entity's start along its running direction (distance for a
/// line, swept angle for an arc; ties keep their order); points closer than kSamePointDistance to the
/// previous one are dropped. Empty for an empty slot or one outside IsKernelSlot.
std::vector<Point> CollectCutPoints(const Document& doc, int32_t slot);

}  // namespace zantor
