// Running directions of lines and arcs.
#include "geometry/running_direction.h"

#include <numbers>

#include "geometry/angles.h"

namespace zantor {

double RunningDirectionAt(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) return Angle(e.Start(), e.End());
  const double quarter = std::numbers::pi / 2;
  const double radial = Angle(e.Centre(), p);
  // E.g. at p due east of the centre (radial 0), a counter-clockwise arc heads pi/2, and a
  // clockwise one heads -pi/2, normalized to 3pi/2.
  return NormalizeAngle(e.kind == EntityKind::ArcCcw ? radial + quarter : radial - quarter);
}

}  // namespace zantor
