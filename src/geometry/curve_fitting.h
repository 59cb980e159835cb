// Fitting sampled curve points with a chain of circular arcs and lines: the one routine behind every
// free-form curve (ellipse, spiral, cycloid, involute, point-file spline, parametric curve, DXF spline).
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// Capacity of the point buffer of the curve commands (point files and parametric programmes).
constexpr int32_t kPointBufferCapacity = 58818;

/// Thins the points (each point closer than kCurveThinningDistance to the last kept one is dropped; the
/// last point is never dropped: it replaces the last one kept instead), then stores, for every three consecutive points, the arc through them from the first to the third in
/// the direction that passes the middle one (origin 4), or the line from the first to the third when
/// they are collinear (origin 1). Consecutive pieces are joined into one chain: a piece after a line, or
/// a line after a piece, starts where the one before ends; two arcs are joined by a common tangent longer
/// than 0.5 that touches both, or else the later one starts where the earlier one ends. Stores at
/// nextSlot with the crossing points left stale; stops when the table is full. Returns the slots of the
/// chain in running order (empty for fewer than three points after thinning).
std::vector<int32_t> FitPointsToArcs(Document& doc, std::vector<Point> points);

}  // namespace zantor
