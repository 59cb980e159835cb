// Points along a DXF SPLINE: the NURBS curve of its control points, knots and weights, or, when it holds
// only fit points, the cubic spline through them.
#pragma once

#include <vector>

#include "files/dxf_file.h"
#include "model/point.h"

namespace zantor {

/// Points along the curve, in order from its start to its end, about one millimetre apart and at least
/// eight per knot span; empty when the entity does not define a curve that can be evaluated.
std::vector<Point> SampleSpline(const DxfEntity& spline);

}  // namespace zantor
