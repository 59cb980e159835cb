// View commands. Every change of scale, centre or client size rebuilds the axes slots, which are
// ordinary line entities across the visible window. The window framed is kept as the document's saved
// view window when a fit or zoom is done and when a drag zoom or pan ends (not on every move of the
// drag, so that a drag does not look like a change of the drawing).
#include "editor/view_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/command_state.h"
#include "geometry/angles.h"
#include "geometry/primitives.h"
#include "geometry/cross_points.h"

namespace zantor {
namespace {

constexpr double kFitMargin = 0.8;          // the fitted window fills 80 % of the client area
constexpr double kFlatExtent = 0.01;        // an extent thinner than this is fitted by its other side
// The box starts with its min corner at +99999 and its max corner at −99999, an inverted box that
// holds no point yet.
constexpr double kEmptyBox = 99999.0;
constexpr double kEmptyDrawingHalfSide = 10.0;
constexpr double kWheelIn = 1.2;
constexpr double kWheelOut = 0.8;
constexpr double kDragZoomSoftness = 40.0;  // pixels of a shrinking drag that halve the scale
// The highest slot that ShowAll reads.
constexpr int32_t kShowAllTopSlot = 9784;

// Extent of `width` x `height` centred on c.
ViewExtent ExtentAround(Point c, double width, double height) {
  return {c.x - width / 2, c.x + width / 2, c.y - height / 2, c.y + height / 2};
}

// The snapshot is the fixed base of key and drag zoom, so each drag step scales from the start of
// the drag and steps do not compound.
void SaveView(ViewState& v) {
  v.savedScale = v.viewScale;
  v.savedCentreX = v.viewCentreX;
  v.savedCentreY = v.viewCentreY;
  v.savedExtent = v.viewExtent;
}

// Puts the drawing point p under the client pixel `anchor` at the current scale.
void KeepUnder(ViewState& v, ScreenPoint anchor, Point p) {
  // Solves screen = origin + (p − centre)·scale for the centre, with y flipped; for example,
  // origin (400,300), scale 2, anchor x 500 and p.x 10 give centreX −40, and 400 + (10 + 40)·2 =
  // 500.
  v.viewCentreX = (v.viewOriginX - anchor.x) / v.viewScale + p.x;
  v.viewCentreY = (anchor.y - v.viewOriginY) / v.viewScale + p.y;
}

// Samples along the counter-clockwise run from a0 to a1 (radians) of the circle (c, r).
void AddArcRun(Box& box, Point c, double r, double a0, double a1) {
  // Gives 5 samples per turn per millimetre of radius, with at least 5; a quarter turn of radius
  // 10 gives 12.5, which becomes 12 samples, and a1 itself is not sampled.
  const int32_t n = std::max(5, static_cast<int32_t>(5.0 * r * (a1 - a0) / kTwoPi));
  for (int32_t i = 0; i < n; ++i) {
    const double a = a0 + i * (a1 - a0) / n;
    box.Add({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

void AddArcSamples(Box& box, const EntityRecord& e) {
  const Point c = e.Centre();
  const bool ccw = e.kind == EntityKind::ArcCcw;
  // A clockwise arc is read from its end to its start, so both kinds become counter-clockwise
  // runs.
  const double from = Angle(c, ccw ? e.Start() : e.End());
  const double to = Angle(c, ccw ? e.End() : e.Start());
  if (to > from) {
    AddArcRun(box, c, e.Radius(), from, to);
  } else {  // wraps past angle 0 (a full circle too)
    AddArcRun(box, c, e.Radius(), from, kTwoPi);
    AddArcRun(box, c, e.Radius(), 0.0, to);
  }
}

void SetMode(Editor& editor, int32_t ViewState::*mode) {
  ViewState& v = editor.view;
  // Arming a mode switches the other two off first; turning a mode off leaves the others as they
  // are.
  const bool on = v.*mode == kModeOff;
  for (int32_t ViewState::*m : {&ViewState::windowZoomMode, &ViewState::dragZoomMode, &ViewState::panMode})
    if (on) v.*m = kModeOff;
  v.*mode = on ? kModeArmed : kModeOff;
  v.viewModeActive = v.windowZoomMode != kModeOff || v.dragZoomMode != kModeOff || v.panMode != kModeOff;
  KeepViewWindow(editor);  // a drag that was running ends here
}

void DragZoomTo(ViewState& v, ScreenPoint pixel) {
  const double dx = pixel.x - v.zoomAnchorX;
  const double dy = pixel.y - v.zoomAnchorY;
  const double d = std::hypot(dx, dy);
  // The shrink percentage runs from 0 toward 100 as the distance grows; at 40 px, atan(1) = π/4
  // gives 50, so the factor is 0.5, while an enlarging drag of 100 px gives a factor of 2.
  const double shrinking = -(std::atan(d / kDragZoomSoftness) / (std::numbers::pi / 2) * 100.0);
  const bool alongX = std::fabs(dx) > std::fabs(dy);
  // The longer of the two moves picks the axis; a drag left or up shrinks, and any other drag
  // enlarges.
  const double n = (alongX ? dx < 0 : dy < 0) ? shrinking : d;
  const double factor = 1.0 + n / 100.0;
  const double scale = factor * v.savedScale;
  // Outside the range, only the scale is set to the limit; the centre and the extent keep their
  // values.
  if (scale < kMinViewScale || scale > kMaxViewScale) {
    v.viewScale = std::clamp(scale, kMinViewScale, kMaxViewScale);
    return;
  }
  v.viewScale = scale;
  // The drawing point that lay under the anchor pixel in the saved view, which the zoom keeps
  // under that pixel.
  const Point anchored{(v.zoomAnchorX - v.viewOriginX) / v.savedScale + v.savedCentreX,
                       v.savedCentreY - (v.zoomAnchorY - v.viewOriginY) / v.savedScale};
  KeepUnder(v, {v.zoomAnchorX, v.zoomAnchorY}, anchored);
  v.viewExtent = ExtentAround({v.savedCentreX, v.savedCentreY}, v.savedExtent.Width() / factor,
                              v.savedExtent.Height() / factor);
}

}  // namespace

void KeepViewWindow(Editor& editor) {
  const ViewExtent& e = editor.view.viewExtent;
  // The saved window is ordered minX, minY, maxX, maxY, while ViewExtent is ordered minX, maxX,
  // minY, maxY; FitSavedViewWindow reorders it back.
  editor.doc.viewWindow = {e.minX, e.minY, e.maxX, e.maxY};
}

void FitSavedViewWindow(Editor& editor) {
  const std::array<double, 4>& w = editor.doc.viewWindow;
  editor.view.viewExtent = {w[0], w[2], w[1], w[3]};
  FitView(editor);
}

void FitView(Editor& editor) {
  // The window is saved before the scale test, so it is kept even when the fit stops at a limit.
  KeepViewWindow(editor);
  ViewState& v = editor.view;
  const double w = v.viewClient.Width();
  const double h = v.viewClient.Height();
  const double dx = v.viewExtent.Width();
  const double dy = v.viewExtent.Height();
  double s = 0.0;
  // A flat extent is fitted by its other side; when both sides are flat, the width rule is used.
  if (std::fabs(dy) < kFlatExtent) s = w / dx;
  else if (std::fabs(dx) < kFlatExtent) s = h / dy;
  else s = std::min(w / dx, h / dy);
  // The negated test also sends a NaN scale here; at either limit, only the scale changes, and the
  // axes are not rebuilt.
  if (!(s >= kMinViewScale)) {
    v.viewScale = kMinViewScale;
    return;
  }
  if (s > kMaxViewScale) {
    v.viewScale = kMaxViewScale;
    return;
  }
  v.viewCentreX = (v.viewExtent.minX + v.viewExtent.maxX) / 2;
  v.viewCentreY = (v.viewExtent.minY + v.viewExtent.maxY) / 2;
  v.viewOriginX = (v.viewClient.left + v.viewClient.right) / 2;
  v.viewOriginY = (v.viewClient.top + v.viewClient.bottom) / 2;
  // Example: an 800×600 client and a 40×40 extent give s = min(20, 15) = 15, then a scale of 12,
  // so the extent covers 480 of the 600 px.
  v.viewScale = kFitMargin * s;
  RebuildAxes(editor);
}

void ShowAll(Editor& editor) {
  const Document& doc = editor.doc;
  Box box{kEmptyBox, kEmptyBox, -kEmptyBox, -kEmptyBox};
  // While the axes are shown, the box starts at the origin, so the origin is always framed.
  if (editor.view.axesShown) box = Box::Around({0.0, 0.0});
  const bool drawing = doc.entities[1].Occupied() || doc.pointCount > 0;
  if (drawing) {
    for (int32_t row = 0; row < doc.pointCount && row < kPointRows; ++row) box.Add(doc.pointXY[row]);
    for (int32_t slot = 1; slot <= kShowAllTopSlot; ++slot) {
      const EntityRecord& e = doc.entities[slot];
      // Arcs are sampled because they can bulge past their end points; kinds other than lines and
      // arcs add nothing.
      if (e.kind == EntityKind::Line) {
        box.Add(e.Start());
        box.Add(e.End());
      } else if (IsArc(e.kind)) {
        AddArcSamples(box, e);
      }
    }
    // A zero width or height is widened by 1 mm on each side, so a lone point (3,4) is framed as a
    // 2×2 window.
    if (box.xmax == box.xmin) box = {box.xmin - 1, box.ymin, box.xmax + 1, box.ymax};
    if (box.ymax == box.ymin) box = {box.xmin, box.ymin - 1, box.xmax, box.ymax + 1};
    editor.view.viewExtent = {box.xmin, box.xmax, box.ymin, box.ymax};
  } else {
    editor.view.viewExtent = ExtentAround({0, 0}, 2 * kEmptyDrawingHalfSide, 2 * kEmptyDrawingHalfSide);
    editor.view.viewCentreX = editor.view.viewCentreY = 0.0;
  }
  FitView(editor);
  RebuildAxes(editor);
  editor.command.windowSelectMode = 0;
  editor.doc.ui->Repaint();
}

void OnMouseWheel(Editor& editor, int32_t delta) {
  // Only the scale changes, so the zoom is about the view centre shown at the origin pixel; two
  // steps in give 1.44.
  editor.view.viewScale *= delta < 0 ? kWheelIn : kWheelOut;
  RebuildAxes(editor);
  editor.doc.ui->Repaint();
}

void ZoomAtMouse(Editor& editor, double factor) {
  ViewState& v = editor.view;
  const ScreenPoint mouse{v.lastMouseX, v.lastMouseY};
  const std::optional<Point> p = ScreenToWorld(v, mouse);
  // Nothing changes while the mouse pixel has no drawing point.
  if (!p) return;
  SaveView(v);
  v.zoomAnchorX = mouse.x;
  v.zoomAnchorY = mouse.y;
  const double scale = v.savedScale * factor;
  // At a limit, the scale is clamped and the return skips the saved window, the axes and the
  // repaint.
  if (scale < kMinViewScale || scale > kMaxViewScale) {
    v.viewScale = std::clamp(scale, kMinViewScale, kMaxViewScale);
    return;
  }
  v.viewScale = scale;
  KeepUnder(v, mouse, *p);
  v.viewExtent = ExtentAround({v.savedCentreX, v.savedCentreY}, v.savedExtent.Width() / factor,
                              v.savedExtent.Height() / factor);
  KeepViewWindow(editor);
  editor.feedback.rubberBoxOn = false;
  RebuildAxes(editor);
  editor.doc.ui->Repaint();
}

void OnSize(Editor& editor, const ClientRect& client) {
  editor.view.viewClient = client;
  FitView(editor);
  RefreshDrawingPage(editor);
}

void RebuildAxes(Editor& editor) {
  const ViewState& v = editor.view;
  EntityRecord& yAxis = editor.doc.entities[kVerticalAxisSlot];
  EntityRecord& xAxis = editor.doc.entities[kHorizontalAxisSlot];
  if (!v.axesShown) {
    yAxis.kind = xAxis.kind = EntityKind::Empty;
    return;
  }
  // Half the client size in millimetres; an 800 px width at scale 2 gives halfW = 200.
  const double halfW = v.viewClient.Width() / (2 * v.viewScale);
  const double halfH = v.viewClient.Height() / (2 * v.viewScale);
  // Each axis starts from a default record, so no field of an earlier entity in the slot survives.
  yAxis = EntityRecord{};
  yAxis.kind = EntityKind::Line;
  yAxis.geom = {1, 0, 0, 0, v.viewCentreY - halfH, 0, v.viewCentreY + halfH};
  xAxis = EntityRecord{};
  xAxis.kind = EntityKind::Line;
  xAxis.geom = {0, 1, 0, v.viewCentreX - halfW, 0, v.viewCentreX + halfW, 0};
}

void ToggleAxes(Editor& editor) {
  editor.view.axesShown = !editor.view.axesShown;
  editor.doc.ui->SetStatusText(3, editor.view.axesShown ? "坐标轴" : " ");
  RebuildAxes(editor);
  editor.command.windowSelectMode = 0;
  // The axes slots are ordinary lines in the document, so the cross points are recomputed after
  // they change.
  ComputeCrossPoints(editor.doc);
  ShowProperties(editor, kPageDrawing);
  editor.doc.ui->Repaint();
}

void ToggleLabels(Editor& editor) {
  editor.view.labelsShown = !editor.view.labelsShown;
  editor.doc.ui->SetStatusText(5, editor.view.labelsShown ? " 标号" : "   ");
  editor.doc.ui->Repaint();
}

void ToggleCrossPoints(Editor& editor) {
  editor.view.crossPointsShown = !editor.view.crossPointsShown;
  editor.doc.ui->Repaint();
}

void ToggleWindowZoom(Editor& editor) {
  SetMode(editor, &ViewState::windowZoomMode);
  if (editor.view.windowZoomMode) {
    // The command number is set only when the mode arms; switching it off clears just the title.
    editor.command.commandNumber = 52;
    SetCommandTitle(editor, "  窗口局部放大");
  } else {
    SetCommandTitle(editor, "");
  }
}

void ToggleDragZoom(Editor& editor) { SetMode(editor, &ViewState::dragZoomMode); }

void TogglePan(Editor& editor) { SetMode(editor, &ViewState::panMode); }

void EndViewModes(Editor& editor) {
  ViewState& v = editor.view;
  v.windowZoomMode = v.dragZoomMode = v.panMode = kModeOff;
  v.viewModeActive = 0;
  KeepViewWindow(editor);
}

bool ViewModePress(Editor& editor, ScreenPoint pixel, Point point) {
  ViewState& v = editor.view;
  Feedback& f = editor.feedback;
  // The checks go in order: drag zoom, then pan, then window zoom, and each press switches between
  // armed and dragging.
  if (v.dragZoomMode == kModeArmed) {
    v.zoomAnchorX = pixel.x;
    v.zoomAnchorY = pixel.y;
    SaveView(v);
    v.dragZoomMode = kModeDragging;
  } else if (v.dragZoomMode == kModeDragging) {
    v.dragZoomMode = kModeArmed;
    v.panMode = kModeOff;
    KeepViewWindow(editor);
    RefreshDrawingPage(editor);
  } else if (v.panMode == kModeArmed) {
    v.dragPosition = pixel;
    v.panMode = kModeDragging;
  } else if (v.panMode == kModeDragging) {
    v.panMode = kModeArmed;
    v.dragZoomMode = kModeOff;
    KeepViewWindow(editor);
  } else if (v.windowZoomMode == kModeArmed) {
    f.selectCorner1 = f.selectCorner2 = point;
    f.selectBoxOn = true;
    v.windowZoomMode = kModeDragging;
  } else if (v.windowZoomMode == kModeDragging) {
    const Point a = f.selectCorner1;
    // The two corners are sorted into a proper extent, and the mode re-arms for another box after
    // FitView frames it.
    v.viewExtent = {std::min(a.x, point.x), std::max(a.x, point.x), std::min(a.y, point.y), std::max(a.y, point.y)};
    v.viewCentreX = (v.viewExtent.minX + v.viewExtent.maxX) / 2;
    v.viewCentreY = (v.viewExtent.minY + v.viewExtent.maxY) / 2;
    f.selectBoxOn = false;
    v.windowZoomMode = kModeArmed;
    FitView(editor);
  } else {
    return false;
  }
  return true;
}

void ViewModeMove(Editor& editor, ScreenPoint pixel, Point point) {
  ViewState& v = editor.view;
  if (v.dragZoomMode == kModeDragging) {
    DragZoomTo(v, pixel);
    RebuildAxes(editor);
  }
  // A held right button pans whatever panMode says.
  if (v.panMode == kModeDragging || v.rightDragPanning) PanTo(editor, pixel);
  if (v.windowZoomMode == kModeDragging) editor.feedback.selectCorner2 = point;
}

void PanTo(Editor& editor, ScreenPoint pixel) {
  ViewState& v = editor.view;
  // The previous position is converted with the current view, and dragPosition advances even when
  // that fails, so the next step starts from the new pixel.
  const std::optional<Point> p = ScreenToWorld(v, v.dragPosition);
  v.dragPosition = pixel;
  if (!p) return;
  KeepUnder(v, pixel, *p);
  // The extent keeps its size and follows the new centre.
  v.viewExtent = ExtentAround({v.viewCentreX, v.viewCentreY}, v.viewExtent.Width(), v.viewExtent.Height());
  RebuildAxes(editor);
}

}  // namespace zantor
