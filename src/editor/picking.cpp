// PickEntity. A slot whose box lies more than the threshold (plus a pixel of truncation) from the point
// cannot produce a close sample and is skipped before any screen work; of a line only the samples
// within the threshold along its stepping axis are visited. Both shortcuts leave the result unchanged.
#include "editor/picking.h"

#include <algorithm>
#include <cmath>

#include "editor/clipping.h"
#include "geometry/angles.h"

namespace zantor {
namespace {

constexpr int32_t kNoAnswer = 999;
constexpr double kReachPixels = kPickThreshold + 2.0;  // threshold, truncation and rounding slack
constexpr double kFullCircleAngle = 0.00001;           // start and end angles this close: a full circle

double PixelSum(Point exact, ScreenPoint s) { return std::fabs(exact.x - s.x) + std::fabs(exact.y - s.y); }

// Smallest pixel sum between the point and the samples of the clipped screen segment a-b.
double NearestLineSample(Point s, ScreenPoint a, ScreenPoint b) {
  const int32_t dx = b.x - a.x;
  const int32_t dy = b.y - a.y;
  const int32_t n = std::max(std::abs(dx), std::abs(dy));
  if (n == 0) return std::fabs(s.x - a.x) + std::fabs(s.y - a.y);
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int32_t step = (alongX ? dx : dy) > 0 ? 1 : -1;
  // Samples whose stepping coordinate is farther than the threshold cannot count.
  const double offset = ((alongX ? s.x - a.x : s.y - a.y)) * step;
  const int32_t lo = static_cast<int32_t>(std::clamp(std::floor(offset - kPickThreshold) - 1, 0.0, double(n)));
  const int32_t hi = static_cast<int32_t>(std::clamp(std::ceil(offset + kPickThreshold) + 1, 0.0, double(n)));
  double best = kNoAnswer;
  for (int32_t i = lo; i <= hi; ++i) {
    double x, y;
    if (alongX) {
      x = a.x + i * step;
      y = a.y + (x - a.x) * dy / dx;
    } else {
      y = a.y + i * step;
      x = a.x + (y - a.y) * dx / dy;
    }
    best = std::min(best, std::fabs(s.x - x) + std::fabs(s.y - y));
  }
  return best;
}

bool AngleOnArc(const EntityRecord& e, double a) {
  const Point c = e.Centre();
  const double t = Angle(c, e.Start());
  const double v = Angle(c, e.End());
  if (std::fabs(t - v) < kFullCircleAngle) return true;
  if (e.kind == EntityKind::ArcCcw) return t <= v ? (t <= a && a <= v) : (a >= t || a <= v);
  return v <= t ? (v <= a && a <= t) : (a <= t || a >= v);
}

}  // namespace

int32_t FindEntityAt(const Editor& editor, Point p) {
  const ViewState& view = editor.view;
  const Point s = WorldToScreenExact(view, p);
  const double reach = kReachPixels / view.viewScale;
  double best = kNoAnswer;
  int32_t answer = -1;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = editor.doc.entities[slot];
    double d = kNoAnswer;
    if (e.kind == EntityKind::Line) {
      const double xs = e.geom[kXs], ys = e.geom[kYs], xe = e.geom[kXe], ye = e.geom[kYe];
      if (p.x < std::min(xs, xe) - reach || p.x > std::max(xs, xe) + reach || p.y < std::min(ys, ye) - reach ||
          p.y > std::max(ys, ye) + reach)
        continue;
      const auto clipped =
          ClipToSquare(WorldToScreen(view, e.Start()), WorldToScreen(view, e.End()), view.screenSize);
      if (!clipped) continue;
      d = NearestLineSample(s, clipped->first, clipped->second);
    } else if (IsArc(e.kind)) {
      const Point c = e.Centre();
      const double r = e.Radius();
      const double gap = std::fabs(Distance(c, p) - r);
      if (!(gap < reach)) continue;
      const double a = Angle(c, p);
      d = PixelSum(s, WorldToScreen(view, {c.x + r * std::cos(a), c.y + r * std::sin(a)}));
      if (d < kPickThreshold && !AngleOnArc(e, a)) continue;
    } else {
      continue;
    }
    if (d < kPickThreshold && d < best) {
      best = d;
      answer = slot;
    }
  }
  return answer;
}

int32_t PickEntity(Editor& editor, Point p) {
  editor.command.pickedSlot = FindEntityAt(editor, p);
  return editor.command.pickedSlot;
}

}  // namespace zantor
