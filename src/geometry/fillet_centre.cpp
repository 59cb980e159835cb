/*
 * Finds where a fillet circle of radius r sits between two entities. FilletCandidates gathers the
 * centres of circles tangent to both supporting lines or circles. ChooseFilletCentre keeps one
 * whose touching points lie on both entities. Between two lines the touching points are feet of
 * perpendiculars, and the last qualifying candidate wins. Otherwise the points come from
 * intersecting the fillet circle with each entity, must stay away from all four end points, and
 * the candidate removing the least length around first's end point wins.
 */
#include "geometry/fillet_centre.h"

#include <cmath>

#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/tangent_circles.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Initial best of the least-removal choice: a corner farther than this is never chosen.
constexpr double kNoRemoval = 9999.0;

Point Foot(const LineTriple& line, Point p) {
  const double n = line.a * line.a + line.b * line.b;
  // k scales the normal (a, b) so that the foot satisfies a x + b y = c. Example: line x = 2 (a 1,
  // b 0, c 2) and p (5,1) give k −3 and foot (2,1).
  const double k = (line.c - line.a * p.x - line.b * p.y) / n;
  return {p.x + k * line.a, p.y + k * line.b};
}

// The single point where the circle (centre, r) touches the element, if it touches it in one point.
std::optional<Point> TouchingPoint(const ElementRecord& e, Point centre, double r) {
  const CircleTriple circle{centre.x, centre.y, r};
  const Intersection found = e.kind == EntityKind::Line ? IntersectLineCircle(LineTripleOf(e), circle)
                                                        : IntersectCircles(CircleTripleOf(e), circle);
  // Zero or two intersections mean the circle misses or crosses the element rather than touching
  // it.
  if (found.count != 1) return std::nullopt;
  return found.points[0];
}

bool AwayFromEnds(Point p, const ElementRecord& e) {
  for (Point end : {e.Start(), e.End()})
    if (!(std::fabs(p.x - end.x) + std::fabs(p.y - end.y) > kSamePointDistance)) return false;
  return true;
}

std::optional<FilletPlacement> ChooseBetweenLines(const ElementRecord& first, const ElementRecord& second,
                                                  std::span<const Point> candidates) {
  std::optional<FilletPlacement> chosen;
  for (Point centre : candidates) {
    const Point onFirst = Foot(LineTripleOf(first), centre);
    const Point onSecond = Foot(LineTripleOf(second), centre);
    // There is no early exit, so a later qualifying centre replaces an earlier one.
    if (PointOnEntity(first, onFirst) && PointOnEntity(second, onSecond)) chosen = {centre, onFirst, onSecond};
  }
  return chosen;
}

}  // namespace

SolutionList<Point, 8> FilletCandidates(const ElementRecord& first, const ElementRecord& second, double r) {
  SolutionList<Point, 8> list;
  const bool firstLine = first.kind == EntityKind::Line, secondLine = second.kind == EntityKind::Line;
  if (firstLine && secondLine) {
    for (Point p : CirclesTangentToTwoLines(LineTripleOf(first), LineTripleOf(second), r)) list.Add(p);
  } else if (firstLine || secondLine) {
    const ElementRecord& line = firstLine ? first : second;
    const ElementRecord& arc = firstLine ? second : first;
    list = CirclesTangentToLineAndCircle(LineTripleOf(line), CircleTripleOf(arc), r);
  } else {
    list = CirclesTangentToTwoCircles(CircleTripleOf(first), CircleTripleOf(second), r);
  }
  return list;
}

std::optional<FilletPlacement> ChooseFilletCentre(const ElementRecord& first, const ElementRecord& second, double r,
                                                  std::span<const Point> candidates) {
  if (first.kind == EntityKind::Line && second.kind == EntityKind::Line)
    return ChooseBetweenLines(first, second, candidates);
  // first's end point stands for the corner, since PlaceFillet passes the entity entering the
  // corner as first.
  const Point corner = first.End();
  std::optional<FilletPlacement> chosen;
  double least = kNoRemoval;
  for (Point centre : candidates) {
    const std::optional<Point> onFirst = TouchingPoint(first, centre, r);
    const std::optional<Point> onSecond = TouchingPoint(second, centre, r);
    if (!onFirst || !onSecond || !PointOnEntity(first, *onFirst) || !PointOnEntity(second, *onSecond)) continue;
    if (!AwayFromEnds(*onFirst, first) || !AwayFromEnds(*onFirst, second) || !AwayFromEnds(*onSecond, first) ||
        !AwayFromEnds(*onSecond, second))
      continue;
    const double removal = Distance(corner, *onFirst) + Distance(corner, *onSecond);
    // Strict less-than keeps the earlier of two equal removals. A removal of 9999 or more is never
    // chosen, so such candidates leave the result empty.
    if (removal < least) {
      least = removal;
      chosen = FilletPlacement{centre, *onFirst, *onSecond};
    }
  }
  return chosen;
}

}  // namespace zantor
