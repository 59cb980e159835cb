// The crossing points of the drawing's entities, drawn by the cross-point display and used by snapping.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

constexpr int32_t kCrossPointCapacity = 200;

/// Rebuilds doc.crossPoints: every point where two occupied entities of slots 1..9786 meet, in the
/// order of the slot pairs, at most kCrossPointCapacity. Empty when slot 1000 or 1001 is occupied
/// (large drawings show no crossing points). Clears doc.crossPointsStale.
void ComputeCrossPoints(Document& doc);

/// The crossing points, rebuilt first only when a store has made them stale.
const std::vector<Point>& CurrentCrossPoints(Document& doc);

}  // namespace zantor
