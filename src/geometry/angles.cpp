// Direction angles. The angle comes from acos of the cosine and is mirrored below the x axis.
#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerances.h"

namespace zantor {

double Angle(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double squared = dx * dx + dy * dy;
  if (!(squared >= kNegligible)) return 0.0;
  const double t = std::acos(std::clamp(dx / std::sqrt(squared), -1.0, 1.0));
  if (to.y >= from.y) return t;
  // A direction a hair below +x rounds to 2*pi, which belongs to the other end of the range.
  const double mirrored = kTwoPi - t;
  return mirrored < kTwoPi ? mirrored : 0.0;
}

double NormalizeAngle(double angle) {
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  return a < kTwoPi ? a : 0.0;
}

}  // namespace zantor
