// Key points of lines and arcs.
#include "editor/entity_points.h"

#include <cmath>

#include "geometry/angles.h"

namespace zantor {

bool IsFullCircle(const ElementRecord& e) {
  return IsArc(e.kind) && Distance(e.Start(), e.End()) < kFullCircleSnapDistance;
}

Point ArcMiddle(const ElementRecord& arc) {
  const Point c = arc.Centre();
  const double a1 = Angle(c, arc.Start());
  double a2 = Angle(c, arc.End());
  // Adds 2π to the end angle when it lies behind the start in the running direction, so the mean
  // falls inside the sweep: a counterclockwise arc from 350° to 10° averages 350° and 370° to
  // 360°, which is 0°.
  if (arc.kind == EntityKind::ArcCcw ? a2 < a1 : a2 > a1) a2 += kTwoPi;
  const double t = (a1 + a2) / 2;
  return {c.x + arc.Radius() * std::cos(t), c.y + arc.Radius() * std::sin(t)};
}

Point ElementMiddle(const ElementRecord& e) {
  if (IsArc(e.kind)) return ArcMiddle(e);
  return (e.Start() + e.End()) * 0.5;
}

std::vector<Point> GripPoints(const ElementRecord& e) {
  if (e.kind == EntityKind::Line) return {e.Start(), e.End(), ElementMiddle(e)};
  if (!IsArc(e.kind)) return {};
  const Point c = e.Centre();
  const double r = e.Radius();
  // A full circle's start and end nearly coincide, so its grips are the four quadrant points
  // instead of them.
  if (IsFullCircle(e)) return {c, {c.x + r, c.y}, {c.x - r, c.y}, {c.x, c.y + r}, {c.x, c.y - r}};
  return {c, e.Start(), e.End(), ArcMiddle(e)};
}

}  // namespace zantor
