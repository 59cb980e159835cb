// Tangent lines as circle intersections: the touching points of a tangent of length L ending at Q lie
// on the circle about Q of radius L (from a point), or at sqrt(L^2 + r2^2) from the centre of the
// circle it also touches (common tangents).
#include "geometry/tangent_lines.h"

#include <cmath>

#include "geometry/tolerances.h"

namespace zantor {

SolutionList<Segment, 4> CommonTangents(const CircleTriple& c1, const CircleTriple& c2) {
  const double dx = c2.cx - c1.cx;
  const double dy = c2.cy - c1.cy;
  const double centresSquared = dx * dx + dy * dy;
  SolutionList<Segment, 4> out;
  for (const bool internal : {false, true}) {
    const double delta = internal ? c1.r + c2.r : c2.r - c1.r;
    const double lengthSquared = centresSquared - delta * delta;  // squared length of the tangent
    const double reach1 = lengthSquared + c1.r * c1.r;
    const double reach2 = lengthSquared + c2.r * c2.r;
    if (!(reach1 > kMinTangentSquared && reach2 > kMinTangentSquared)) continue;
    // A touching point on one circle lies at sqrt(L^2 + r^2) from the other circle's centre.
    const Intersection on1 = IntersectCircles(c1, {c2.cx, c2.cy, std::sqrt(reach2)});
    const Intersection on2 = IntersectCircles({c1.cx, c1.cy, std::sqrt(reach1)}, c2);
    if (on1.count == 0 || on2.count == 0) continue;
    // Both radical lines share the normal c2 - c1, so their first points lie on the same side.
    out.Add({on1.points[0], on2.points[internal ? 1 : 0]});
    out.Add({on1.points[1], on2.points[internal ? 0 : 1]});
  }
  return out;
}

SolutionList<Point, 2> TangentPointsFromPoint(Point p, const CircleTriple& circle) {
  const double dx = p.x - circle.cx;
  const double dy = p.y - circle.cy;
  const double q = dx * dx + dy * dy - circle.r * circle.r;  // squared tangent length
  SolutionList<Point, 2> out;
  if (!(q >= kMinTangentSquared)) return out;
  AddPoints(out, IntersectCircles(circle, {p.x, p.y, std::sqrt(q)}));
  return out;
}

}  // namespace zantor
