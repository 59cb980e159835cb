// Points along a DXF SPLINE: the NURBS curve of its control points, knots and weights, or, when it holds
// only fit points, the cubic spline through them.
#pragma once

#include <vector>

#include "files/dxf_file.h"
#include "model/point.h"

namespace zantor {

/// Points along the curve, in order from its start to its end, about one millimetre apart and at least
/// eight per knot span, in pieces: a knot repeated degree times (or more) is a corner the curve may turn
/// sharply at, and each piece runs from one such corner to the next, so that no fit reaches across a
/// corner. The last point of a piece is the first of the next. Empty when the entity does not define a
/// curve that can be evaluated.
std::vector<std::vector<Point>> SampleSpline(const DxfEntity& spline);

}  // namespace zantor
