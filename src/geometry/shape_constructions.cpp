// Rectangle and regular polygon.
#include "geometry/shape_constructions.h"

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "model/capacities.h"

namespace zantor {
namespace {

constexpr double kPi = std::numbers::pi;

Point Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

std::vector<Segment> RectangleSides(Point s, Point p, double rotation) {
  const double d = Distance(s, p);
  const double theta = Angle(s, p);
  // w and h project the diagonal onto the first side's axis and its perpendicular: s (0,0), p
  // (3,4) and rotation 0 give w 3 and h 4.
  const double w = std::fabs(d * std::cos(theta - rotation));
  const double h = std::fabs(d * std::sin(theta - rotation));
  // Behind: strictly between rotation + pi/2 and rotation + 3pi/2, counter-clockwise.
  const double past = NormalizeAngle(theta - (rotation + kPi / 2.0));
  // past in (0, pi) means p lies behind s, e.g. p (-3,4), and the first side then runs at rotation
  // + pi.
  const bool behind = past > 0.0 && past < kPi;
  const Point u = Direction(behind ? rotation + kPi : rotation);
  const Point left{-u.y, u.x};
  // v points to p's side of the first side, so corners a and b both reach p.
  const Point v = Cross(u, p - s) >= 0.0 ? left : -1.0 * left;
  const Point a = s + w * u;
  const Point b = s + h * v;
  return {{s, a}, {a, p}, {p, b}, {b, s}};
}

std::vector<Segment> RegularPolygonSides(Point at, int32_t sides, double size, double rotation, int32_t mode) {
  if (sides < 3 || sides > kMaxEntitySlot) return {};  // more sides than the table holds: none
  const double z = kTwoPi / sides;
  // Starting half a step past straight down places two corners symmetrically about the downward
  // axis, so the bottom side is horizontal; a square's corners lie at 315, 45, 135 and 225
  // degrees.
  double start = z / 2.0 + 3.0 * kPi / 2.0 + rotation;
  Point centre = at;
  double r = size;
  switch (static_cast<PolygonMode>(mode)) {
    case PolygonMode::Inscribed:
      break;
    case PolygonMode::Circumscribed:
      r = size / std::cos(z / 2.0);
      break;
    case PolygonMode::BottomSide:
      r = (size / 2.0) / std::sin(z / 2.0);
      centre = at + r * Direction(start - kPi);
      // at is the corner at the old start angle. The new start is two steps earlier, which makes
      // at corner 2.
      start = rotation + 3.0 * kPi / 2.0 - 3.0 * z / 2.0;
      break;
    default:
      return {};
  }
  std::vector<Point> corners;
  for (int32_t k = 0; k < sides; ++k) corners.push_back(centre + r * Direction(start + k * z));
  std::vector<Segment> out;
  for (int32_t k = 0; k < sides; ++k) out.push_back({corners[k], corners[(k + 1) % sides]});
  return out;
}

}  // namespace zantor
