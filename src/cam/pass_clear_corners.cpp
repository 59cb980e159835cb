// Clear-corner excursions at the sharp joints of a pass.
#include "cam/pass_clear_corners.h"

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/primitives.h"
#include "geometry/running_direction.h"

namespace zantor {
namespace {

// Joints whose running directions differ by less than this (radians, either way round) are smooth.
constexpr double kSmoothCornerAngle = 0.3;

bool IsSmooth(double a, double b) {
  const double turn = std::fabs(a - b);
  return turn < kSmoothCornerAngle || std::fabs(kTwoPi - turn) < kSmoothCornerAngle;
}

/// Direction of the excursion: the mean of the incoming direction a and the outgoing direction b turned
/// round, both taken to the same side of the circle.
double ExcursionDirection(double a, double b) {
  b += std::numbers::pi;
  if (b > kTwoPi) b -= kTwoPi;
  if (b - a > std::numbers::pi)
    b -= kTwoPi;
  else if (a - b > std::numbers::pi)
    a -= kTwoPi;
  return (a + b) / 2.0;
}

}  // namespace

bool AddClearCorners(std::vector<CompensatedElement>& path, double depth, size_t capacity) {
  std::vector<CompensatedElement> out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    out.push_back(path[i]);
    if (i + 1 == path.size()) break;
    const ElementRecord& into = path[i].element;
    const ElementRecord& outOf = path[i + 1].element;
    const double a = RunningDirectionAt(into, into.End());
    const double b = RunningDirectionAt(outOf, outOf.Start());
    if (IsSmooth(a, b)) continue;
    const double direction = ExcursionDirection(a, b);
    const Point joint = into.End();
    const Point tip = joint + depth * Point{std::cos(direction), std::sin(direction)};
    out.push_back({LineElement(joint, tip), 0});
    out.push_back({LineElement(tip, joint), 0});
  }
  if (out.size() > capacity) return false;
  path = std::move(out);
  return true;
}

}  // namespace zantor
