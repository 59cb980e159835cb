// Circles touching lines and circles: the radius-R solvers, which return centres (the circles have
// radius R), and the circle through a point touching an entity at a given point.
#pragma once

#include <optional>

#include "geometry/construction_results.h"

namespace zantor {

/// Centres at distance R from both lines: the offset pairs (c1 - k1, c2 - k2), (c1 - k1, c2 + k2),
/// (c1 + k1, c2 + k2), (c1 + k1, c2 - k2), k = R * |normal|. None for parallel lines.
SolutionList<Point, 4> CirclesTangentToTwoLines(const LineTriple& l1, const LineTriple& l2, double r);

/// Centres at distance R from the line and touching the circle: the line offsets and circle radii
/// (c - k, r + R), (c + k, r + R), (c + k, |r - R|), (c - k, |r - R|), each pair's points in the order
/// of IntersectLineCircle.
SolutionList<Point, 8> CirclesTangentToLineAndCircle(const LineTriple& line, const CircleTriple& circle, double r);

/// Centres touching both circles: radii (r1 + R, r2 + R), (r1 + R, |r2 - R|), (|r1 - R|, |r2 - R|),
/// (|r1 - R|, r2 + R), each pair's points in the order of IntersectCircles. None for concentric circles.
SolutionList<Point, 8> CirclesTangentToTwoCircles(const CircleTriple& c1, const CircleTriple& c2, double r);

/// Centres of the radius-R circles through p touching the line: the line offset to c + R * |normal|
/// first, the other offset only when that gives nothing. When p lies on the line (within
/// kSamePointDistance) the two circles touching the line at p, one on each side. None when p is
/// farther than 2R from the line.
SolutionList<Point, 2> CirclesThroughPointTangentToLine(Point p, double r, const LineTriple& line);

/// Centres of the radius-R circles through p touching the circle: from the circle (c, r + R), then
/// from (c, |r - R|).
SolutionList<Point, 4> CirclesThroughPointTangentToCircle(Point p, double r, const CircleTriple& circle);

/// The circle through p that touches the line segment at t: its centre lies on the line's normal
/// through t, as far from p as from t. None when t is not on the segment, when p and t are within
/// kTangentPointTolerance (Manhattan), or when p lies on the line.
std::optional<CircleTriple> CircleTangentAtPointOnLine(Point p, Point t, const ElementRecord& line);

/// The circle through p that touches the circle or arc at t: its centre lies on the line from the
/// circle's centre through t. None when t is not on the arc (either direction), when p and t are within
/// kTangentPointTolerance (Manhattan), or when p lies on the tangent at t.
std::optional<CircleTriple> CircleTangentAtPointOnCircle(Point p, Point t, const ElementRecord& circle);

}  // namespace zantor
