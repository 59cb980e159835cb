// Builds the Scene of one paint: the layers in their fixed order, and the drawing helpers that the
// layers and the command previews share (entities, elements, clipped lines, markers, texts).
#pragma once

#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "editor/scene.h"

namespace zantor {

class SceneBuilder {
 public:
  SceneBuilder(const ViewState& view, Scene& scene) : view_(view), scene_(scene) {}

  void SetLayer(SceneLayer layer) { layer_ = layer; }
  void SetPen(const Pen& pen) { pen_ = pen; }
  void SetOverlay(bool overlay) { overlay_ = overlay; }
  const Pen& CurrentPen() const { return pen_; }

  /// An entity-table slot as the view draws it; `label` is written when labels are shown.
  void DrawEntity(const ElementRecord& e, int32_t label, bool labelled);
  /// A segment between drawing points, clipped (truncated pixels: rubber bands, boxes, previews).
  void WorldLine(Point a, Point b);
  /// A segment between pixels, clipped; a segment that collapses to one pixel is a white pixel.
  void ScreenLine(ScreenPoint a, ScreenPoint b);
  /// The four sides of the axis-parallel rectangle with the corners a and b, clipped.
  void WorldBox(Point a, Point b);
  /// A circle of `radius` pixels about a drawing point.
  void CircleAt(Point centre, double radiusPixels);
  /// An arc about a drawing point, radius in pixels, angles in degrees counter-clockwise as seen.
  void ArcAt(Point centre, double radiusPixels, double startDeg, double sweepDeg);
  void MarkerAt(Point p, MarkerShape shape, int32_t size);
  void MarkerAtPixel(ScreenPoint s, MarkerShape shape, int32_t size);
  void TextAt(double x, double y, std::string text, Rgb colour);
  /// The direction arrow from pixel a to tip t: the shaft and two barbs of 10 by 5 pixels.
  void Arrow(ScreenPoint a, ScreenPoint t);

  const ViewState& View() const { return view_; }

 private:
  ScenePrimitive& Add(PrimitiveKind kind);
  void DrawLineElement(const ElementRecord& e, int32_t label, bool labelled);
  void DrawArcElement(const ElementRecord& e, int32_t label, bool labelled);

  const ViewState& view_;
  Scene& scene_;
  SceneLayer layer_ = SceneLayer::Entities;
  Pen pen_;
  bool overlay_ = false;
};

/// Text colour of labels and read-outs.
constexpr Rgb kTextWhite{255, 255, 255};
constexpr Rgb kTextGreen{0, 255, 0};

/// The picture of one paint. The first paint after start draws nothing; every paint compacts the entity
/// table first (unless an imported 3B program is shown), refreshes the property panel and marks the
/// drawing ready for mouse input.
Scene BuildScene(Editor& editor);

}  // namespace zantor
