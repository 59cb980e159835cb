// The view's mapping between drawing millimetres (y up) and client pixels (y down), its zoom and pan
// state, the display switches and the three view modes.
#pragma once

#include <cstdint>
#include <optional>

#include "model/point.h"

namespace zantor {

/// A client pixel.
struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

struct ClientRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
};

/// The drawing window that a fit frames.
struct ViewExtent {
  double minX = -20.0;
  double maxX = 20.0;
  double minY = -20.0;
  double maxY = 20.0;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
};

/// 0 off, 1 armed (waiting for the first click), 2 dragging.
enum ViewModeValue : int32_t { kModeOff = 0, kModeArmed = 1, kModeDragging = 2 };

constexpr double kMinViewScale = 0.001;  // pixels per millimetre
constexpr double kMaxViewScale = 1000.0;
constexpr int32_t kDefaultScreenSize = 1920;
constexpr int32_t kOffscreenExtraWidth = 20;  // the off-screen picture is this much wider than the client

struct ViewState {
  double viewScale = 1.0;  // pixels per millimetre
  double viewCentreX = 0.0;
  double viewCentreY = 0.0;
  int32_t viewOriginX = 0;  // client pixel at which the centre is shown
  int32_t viewOriginY = 0;
  ClientRect viewClient;
  ViewExtent viewExtent;
  int32_t lastMouseX = 0;
  int32_t lastMouseY = 0;
  int32_t zoomAnchorX = 0;
  int32_t zoomAnchorY = 0;
  double savedScale = 1.0;
  double savedCentreX = 0.0;
  double savedCentreY = 0.0;
  ViewExtent savedExtent;
  int32_t screenSize = kDefaultScreenSize;  // side of the clipping square

  // Display switches: 0 off, 1 on.
  int32_t axesShown = 0;
  int32_t labelsShown = 0;
  int32_t crossPointsShown = 0;

  int32_t windowZoomMode = kModeOff;
  int32_t dragZoomMode = kModeOff;
  int32_t panMode = kModeOff;
  int32_t viewModeActive = 0;
  int32_t rightDragPanning = 0;  // the right button is held down
  bool rightDragMoved = false;   // the held right button has dragged a pan
  ScreenPoint dragPosition;      // previous position of a pan drag

  bool firstPaintDone = false;  // the very first paint draws nothing
};

/// Client pixel of a drawing point, each coordinate truncated toward zero.
ScreenPoint WorldToScreen(const ViewState& view, Point p);
/// The same with 0.5 added before truncation: the end points of line elements.
ScreenPoint WorldToScreenRounded(const ViewState& view, Point p);
/// The untruncated pixel position of a drawing point.
Point WorldToScreenExact(const ViewState& view, Point p);
/// Drawing point of a client pixel; none while the scale is below kMinViewScale.
std::optional<Point> ScreenToWorld(const ViewState& view, ScreenPoint s);

}  // namespace zantor
