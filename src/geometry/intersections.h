// Intersections of lines and circles given as triples or as elements, the circumcentre and the
// distance of a point from a line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "geometry/primitives.h"
#include "model/document.h"

namespace zantor {

/// Up to two intersection points. A single point (crossing lines, a touching point) is held in both.
struct Intersection {
  int32_t count = 0;
  std::array<Point, 2> points{};
};

/// The crossing point, or none when the lines are parallel within kParallelSine (or degenerate).
std::optional<Point> IntersectLines(const LineTriple& l1, const LineTriple& l2);

/// Centre of the circle through three points; none when they are collinear.
std::optional<Point> Circumcentre(Point p1, Point p2, Point p3);

/// Unsigned distance of p from the line; 0 for a degenerate line (a^2 + b^2 < kNegligible).
double PointLineDistance(const LineTriple& line, Point p);
double PointLineDistance(const Document& doc, int32_t lineSlot, Point p);

/// 0 points, 1 touching point (the foot of the perpendicular from the centre, within the tangent
/// slack), or 2 points symmetric about that foot: first the one towards the end of the segment the
/// triple was made from, then the one towards its start.
Intersection IntersectLineCircle(const LineTriple& line, const CircleTriple& circle);

/// 0, 1 or 2 points of two circles; concentric circles (kConcentricTolerance) give 0. The points are
/// those of the radical line with the larger circle (the first on a tie).
Intersection IntersectCircles(const CircleTriple& c1, const CircleTriple& c2);

/// Intersection of the supporting lines and full circles of two elements, dispatched by kind; empty
/// elements give 0. The points need not lie on the elements themselves (see PointOnEntity).
Intersection IntersectEntities(const ElementRecord& e1, const ElementRecord& e2);
Intersection IntersectEntities(const Document& doc, int32_t slot1, int32_t slot2);

}  // namespace zantor
