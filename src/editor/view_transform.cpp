// The view transform. Pixel values are truncated toward zero as integers; values that would not fit
// the pixel range (extreme zoom) are held at a bound far outside any screen first.
#include "editor/view_state.h"

#include <algorithm>
#include <cmath>

namespace zantor {
namespace {

constexpr double kPixelBound = 1e9;  // beyond every clipping square, and safe to add small offsets to

int32_t TruncatePixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -kPixelBound, kPixelBound));
}

}  // namespace

Point WorldToScreenExact(const ViewState& view, Point p) {
  return {view.viewOriginX + (p.x - view.viewCentreX) * view.viewScale,
          view.viewOriginY - (p.y - view.viewCentreY) * view.viewScale};
}

ScreenPoint WorldToScreen(const ViewState& view, Point p) {
  const Point s = WorldToScreenExact(view, p);
  return {TruncatePixel(s.x), TruncatePixel(s.y)};
}

ScreenPoint WorldToScreenRounded(const ViewState& view, Point p) {
  const Point s = WorldToScreenExact(view, p);
  return {TruncatePixel(s.x + 0.5), TruncatePixel(s.y + 0.5)};
}

std::optional<Point> ScreenToWorld(const ViewState& view, ScreenPoint s) {
  if (view.viewScale < kMinViewScale) return std::nullopt;
  return Point{(s.x - view.viewOriginX) / view.viewScale + view.viewCentreX,
               view.viewCentreY - (s.y - view.viewOriginY) / view.viewScale};
}

}  // namespace zantor
