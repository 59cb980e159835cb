// Circles and the three-point arc from points, values and one picked entity.
#include "geometry/circle_constructions.h"

#include <cmath>

#include "geometry/angles.h"

namespace zantor {

// The radius is the centre's distance to p, so p lies on the circle.
CircleTriple CircleThroughPoint(Point centre, Point p) { return {centre.x, centre.y, Distance(centre, p)}; }

CircleTriple CircleOnDiameter(Point p1, Point p2) {
  // The midpoint of the diameter is the centre; for p1 (0,0) and p2 (4,0) the circle is centred at
  // (2,0) with radius 2.
  const Point centre = 0.5 * (p1 + p2);
  return {centre.x, centre.y, Distance(p1, p2) / 2.0};
}

std::optional<CircleTriple> CircleThroughThreePoints(Point p1, Point p2, Point p3) {
  const std::optional<Point> centre = Circumcentre(p1, p2, p3);
  if (!centre) return std::nullopt;
  // The circumcentre is equally far from all three points, so measuring the radius to p1 is
  // enough.
  return CircleThroughPoint(*centre, p1);
}

std::optional<CounterClockwiseArc> ArcThroughThreePoints(Point p1, Point p2, Point p3) {
  const std::optional<CircleTriple> circle = CircleThroughThreePoints(p1, p2, p3);
  if (!circle) return std::nullopt;
  const Point c{circle->cx, circle->cy};
  // Angles of p2 and p3 are measured relative to p1. With p1 at 0, p2 at pi/4 and p3 at pi/2, p2
  // comes first and the arc runs p1 to p3. With p2 at pi/2 and p3 at pi/4, the arc runs
  // counter-clockwise from p3 round to p1, passing p2.
  const double a1 = Angle(c, p1);
  // Counter-clockwise from p1, p2 comes before p3 exactly when the sweep p1 -> p3 passes p2.
  const bool passesP2 = NormalizeAngle(Angle(c, p2) - a1) < NormalizeAngle(Angle(c, p3) - a1);
  if (passesP2) return CounterClockwiseArc{*circle, p1, p3};
  return CounterClockwiseArc{*circle, p3, p1};
}

SolutionList<CircleTriple, 2> ConcentricCircles(const CircleTriple& circle, double d) {
  SolutionList<CircleTriple, 2> out;
  out.Add({circle.cx, circle.cy, circle.r + d});
  // For r 5 and d 3 the radii are 8 and 2; for d 6 only radius 11 is offered.
  if (circle.r - d >= 0.0) out.Add({circle.cx, circle.cy, circle.r - d});
  return out;
}

SolutionList<CircleTriple, 2> CirclesThroughTwoPoints(Point p1, Point p2, double r) {
  // Each centre lies at distance r from both points, so it is a crossing of the two radius-r
  // circles about p1 and p2.
  const Intersection centres = IntersectCircles({p1.x, p1.y, r}, {p2.x, p2.y, r});
  SolutionList<CircleTriple, 2> out;
  for (int32_t i = 0; i < centres.count; ++i) out.Add({centres.points[i].x, centres.points[i].y, r});
  return out;
}

SolutionList<CircleTriple, 2> CirclesAboutCentreTangentToCircle(Point centre, const CircleTriple& circle) {
  const double d = Distance(centre, {circle.cx, circle.cy});
  SolutionList<CircleTriple, 2> out;
  // Touching from outside adds the radii and touching from inside subtracts them. For D 10 and r 4
  // the radii are 14 and 6; for a centre inside, with D 1 and r 4, they are 5 and 3.
  out.Add({centre.x, centre.y, d + circle.r});
  out.Add({centre.x, centre.y, std::fabs(d - circle.r)});
  return out;
}

CircleTriple CircleAboutCentreTangentToLine(Point centre, const LineTriple& line) {
  return {centre.x, centre.y, PointLineDistance(line, centre)};
}

}  // namespace zantor
