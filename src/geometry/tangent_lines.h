// Tangent lines of circles: the common tangents of two circles and the tangents from a point.
#pragma once

#include "geometry/construction_results.h"

namespace zantor {

/// The common tangents as segments from the touching point on c1 to the one on c2: the external pair
/// first, then the internal pair. Circles that touch give a pair of zero-length segments at the
/// touching point; a pair is missing where it does not exist (one circle inside the other, crossing
/// circles for the internal pair, concentric circles).
SolutionList<Segment, 4> CommonTangents(const CircleTriple& c1, const CircleTriple& c2);

/// The touching points of the tangents from p: none when p lies inside the circle or on it
/// (|p - c|^2 - r^2 below kMinTangentSquared), else two.
SolutionList<Point, 2> TangentPointsFromPoint(Point p, const CircleTriple& circle);

}  // namespace zantor
