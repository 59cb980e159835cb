// Tangent circles found by offsetting the given objects by R and intersecting the offsets, and the
// circles that touch an entity at a given point.
#include "geometry/tangent_circles.h"

#include <cmath>

#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Adding shift to c moves the line a x + b y = c by shift / |(a, b)| along its normal; callers
// pass R * NormLength to move it by exactly R.
LineTriple Offset(const LineTriple& line, double shift) { return {line.a, line.b, line.c + shift}; }

CircleTriple WithRadius(const CircleTriple& circle, double r) { return {circle.cx, circle.cy, r}; }

double NormLength(const LineTriple& line) { return std::hypot(line.a, line.b); }

// p mirrored in the line.
Point Mirror(Point p, const LineTriple& line) {
  // k is twice the signed distance divided by |(a, b)|, and subtracting k (a, b) lands on the far
  // side. Example: line x = 0, given as (1, 0, 0), and p = (3, 1) give k = 6 and the image (-3,
  // 1).
  const double k = 2.0 * (line.a * p.x + line.b * p.y - line.c) / (line.a * line.a + line.b * line.b);
  return {p.x - k * line.a, p.y - k * line.b};
}

// The perpendicular bisector of the segment pq.
LineTriple Bisector(Point p, Point q) {
  // Points equally far from p and q satisfy 2 (p - q) . X = |p|^2 - |q|^2. Example: p = (2, 0) and
  // q = (0, 0) give 4 x = 4, which is the line x = 1.
  return {2.0 * (p.x - q.x), 2.0 * (p.y - q.y), (p.x * p.x + p.y * p.y) - (q.x * q.x + q.y * q.y)};
}

// The circle through p whose centre lies on `radial` (a line through t) as far from p as from t.
std::optional<CircleTriple> CircleThroughTouchingAt(Point p, Point t, const LineTriple& radial) {
  // The negated test also rejects NaN coordinates; p and t this close give no circle.
  if (!(std::fabs(p.x - t.x) + std::fabs(p.y - t.y) > kTangentPointTolerance)) return std::nullopt;
  const std::optional<Point> centre = IntersectLines(radial, Bisector(p, t));
  if (!centre) return std::nullopt;
  return CircleTriple{centre->x, centre->y, Distance(*centre, t)};
}

}  // namespace

SolutionList<Point, 4> CirclesTangentToTwoLines(const LineTriple& l1, const LineTriple& l2, double r) {
  const double k1 = r * NormLength(l1);
  const double k2 = r * NormLength(l2);
  // One centre for each pair of offsets, one offset on each side of each line; a pair of parallel
  // offsets adds nothing.
  const double shifts[4][2] = {{-k1, -k2}, {-k1, k2}, {k1, k2}, {k1, -k2}};
  SolutionList<Point, 4> out;
  for (const auto& shift : shifts)
    if (const std::optional<Point> centre = IntersectLines(Offset(l1, shift[0]), Offset(l2, shift[1])))
      out.Add(*centre);
  return out;
}

SolutionList<Point, 8> CirclesTangentToLineAndCircle(const LineTriple& line, const CircleTriple& circle, double r) {
  const double k = r * NormLength(line);
  // The outer radius is for a circle touching from outside, |r - R| for one touching from inside.
  // Example: r = 5 and R = 2 give 7 and 3.
  const double outer = circle.r + r;
  const double inner = std::fabs(circle.r - r);
  const double combinations[4][2] = {{-k, outer}, {k, outer}, {k, inner}, {-k, inner}};
  SolutionList<Point, 8> out;
  for (const auto& [shift, radius] : combinations)
    AddPoints(out, IntersectLineCircle(Offset(line, shift), WithRadius(circle, radius)));
  return out;
}

SolutionList<Point, 8> CirclesTangentToTwoCircles(const CircleTriple& c1, const CircleTriple& c2, double r) {
  const double outer1 = c1.r + r;
  const double outer2 = c2.r + r;
  const double inner1 = std::fabs(c1.r - r);
  const double inner2 = std::fabs(c2.r - r);
  const double radii[4][2] = {{outer1, outer2}, {outer1, inner2}, {inner1, inner2}, {inner1, outer2}};
  SolutionList<Point, 8> out;
  for (const auto& [r1, r2] : radii) AddPoints(out, IntersectCircles(WithRadius(c1, r1), WithRadius(c2, r2)));
  return out;
}

SolutionList<Point, 2> CirclesThroughPointTangentToLine(Point p, double r, const LineTriple& line) {
  // The centre lies at R from p (the circle `around`) and at R from the line (an offset line); the
  // second offset is tried only when the first meets nothing.
  const double k = r * NormLength(line);
  const CircleTriple around{p.x, p.y, r};
  Intersection found = IntersectLineCircle(Offset(line, k), around);
  if (found.count == 0) found = IntersectLineCircle(Offset(line, -k), around);
  SolutionList<Point, 2> out;
  if (found.count == 0) return out;
  // The NormLength test keeps Mirror from dividing by a zero a^2 + b^2.
  if (PointLineDistance(line, p) < kSamePointDistance && NormLength(line) > kSamePointDistance) {
    // Touching the line at p: the circle on the other side is the mirror image.
    out.Add(found.points[0]);
    out.Add(Mirror(found.points[0], line));
    return out;
  }
  AddPoints(out, found);
  return out;
}

SolutionList<Point, 4> CirclesThroughPointTangentToCircle(Point p, double r, const CircleTriple& circle) {
  const CircleTriple around{p.x, p.y, r};
  SolutionList<Point, 4> out;
  // A circle touching from outside has its centre at r + R from the circle's centre; one touching
  // from inside has it at |r - R|.
  AddPoints(out, IntersectCircles(around, WithRadius(circle, circle.r + r)));
  AddPoints(out, IntersectCircles(around, WithRadius(circle, std::fabs(circle.r - r))));
  return out;
}

std::optional<CircleTriple> CircleTangentAtPointOnLine(Point p, Point t, const ElementRecord& line) {
  if (line.kind != EntityKind::Line || !PointOnEntity(line, t)) return std::nullopt;
  const LineTriple l = LineTripleOf(line);
  // The line b x - a y = c' runs along (a, b), the given line's normal, through t. Example: y = 0,
  // given as (0, 1, 0), and t = (2, 0) give the line x = 2.
  const LineTriple normalAtT{l.b, -l.a, l.b * t.x - l.a * t.y};
  return CircleThroughTouchingAt(p, t, normalAtT);
}

std::optional<CircleTriple> CircleTangentAtPointOnCircle(Point p, Point t, const ElementRecord& circle) {
  if (!IsArc(circle.kind) || !PointOnEntity(circle, t)) return std::nullopt;
  return CircleThroughTouchingAt(p, t, LineThrough(circle.Centre(), t));
}

}  // namespace zantor
