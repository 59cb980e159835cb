// Liang-Barsky clipping of a screen segment to the clipping square, after the quick rejection of
// segments wholly on the far side of one edge.
#include "editor/clipping.h"

#include <cmath>

namespace zantor {
namespace {

// Narrows [t0, t1] by the edge p * t <= q; false when the segment lies wholly outside it.
bool ClipEdge(double p, double q, double& t0, double& t1) {
  if (p == 0.0) return q >= 0.0;
  const double t = q / p;
  if (p < 0.0) {
    if (t > t1) return false;
    if (t > t0) t0 = t;
  } else {
    if (t < t0) return false;
    if (t < t1) t1 = t;
  }
  return true;
}

ScreenPoint Along(ScreenPoint a, double dx, double dy, double t) {
  return {static_cast<int32_t>(std::trunc(a.x + t * dx)), static_cast<int32_t>(std::trunc(a.y + t * dy))};
}

}  // namespace

std::optional<std::pair<ScreenPoint, ScreenPoint>> ClipToSquare(ScreenPoint a, ScreenPoint b, int32_t size) {
  if ((a.x < 0 && b.x < 0) || (a.x > size && b.x > size) || (a.y < 0 && b.y < 0) || (a.y > size && b.y > size))
    return std::nullopt;
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  double t0 = 0.0;
  double t1 = 1.0;
  if (!ClipEdge(-dx, a.x, t0, t1) || !ClipEdge(dx, size - a.x, t0, t1) || !ClipEdge(-dy, a.y, t0, t1) ||
      !ClipEdge(dy, size - a.y, t0, t1))
    return std::nullopt;
  return std::pair{t0 == 0.0 ? a : Along(a, dx, dy, t0), t1 == 1.0 ? b : Along(a, dx, dy, t1)};
}

}  // namespace zantor
