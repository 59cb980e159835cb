/*
 * Shifts a line or arc by d to the right of its running direction: a line moves both ends along
 * its right-hand normal and gets a new triple, an arc keeps its centre and end angles and changes
 * only its radius.
 */
#include "geometry/offset_element.h"

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/entity_transforms.h"

namespace zantor {

double OffsetElement(ElementRecord& e, double d) {
  auto& g = e.geom;
  if (e.kind == EntityKind::Line) {
    const double normal = Angle(e.Start(), e.End()) - std::numbers::pi / 2;
    const double dx = d * std::cos(normal), dy = d * std::sin(normal);
    g[kXs] += dx;
    g[kYs] += dy;
    g[kXe] += dx;
    g[kYe] += dy;
    RecomputeLineTriple(e);
    return 0.0;
  }
  const Point centre = e.Centre();
  const double startAngle = Angle(centre, e.Start());
  const double endAngle = Angle(centre, e.End());
  // Right of counter-clockwise travel is outward, so with d = 1 a radius of 5 becomes 6, or 4 for
  // a clockwise arc.
  const double r = e.kind == EntityKind::ArcCcw ? g[kR] + d : g[kR] - d;
  g[kR] = r;
  g[kXs] = centre.x + r * std::cos(startAngle);
  g[kYs] = centre.y + r * std::sin(startAngle);
  g[kXe] = centre.x + r * std::cos(endAngle);
  g[kYe] = centre.y + r * std::sin(endAngle);
  return r;
}

}  // namespace zantor
