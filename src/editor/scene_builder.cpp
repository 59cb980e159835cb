// The drawing helpers of the scene: how an entity, a clipped segment, a marker or an arrow becomes
// primitives in client pixels.
#include "editor/scene_builder.h"

#include <cmath>
#include <numbers>

#include "editor/clipping.h"
#include "geometry/angles.h"

namespace zantor {
namespace {

// A tolerance that grows with the radius: when start and end angles differ by less than r times
// this value, the arc is drawn as a whole circle. For r = 100 the angles must agree within 2e-8.
constexpr double kFullTurnPerRadius = 2e-10;  // end angles closer than r times this make a full turn
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kArrowBarbLength = 10.0;
constexpr double kArrowBarbHalfWidth = 5.0;

int32_t TruncatedRadius(double r, double scale) { return static_cast<int32_t>(std::trunc(r * scale)); }

}  // namespace

// Each primitive takes the builder's current layer, pen and overlay at the moment it is added, so
// callers set those first. The returned reference lasts only until the next append, which may move
// the vector.
ScenePrimitive& SceneBuilder::Add(PrimitiveKind kind) {
  ScenePrimitive& p = scene_.primitives.emplace_back();
  p.kind = kind;
  p.layer = layer_;
  p.pen = pen_;
  p.overlay = overlay_;
  return p;
}

// Kinds other than a line or an arc add nothing.
void SceneBuilder::DrawEntity(const ElementRecord& e, int32_t label, bool labelled) {
  if (e.kind == EntityKind::Line) DrawLineElement(e, label, labelled);
  else if (IsArc(e.kind)) DrawArcElement(e, label, labelled);
}

// The end points are rounded to pixels and then clipped. A line wholly outside the square adds
// neither a segment nor a label. The label sits at the middle of the clipped part, so it stays on
// screen.
void SceneBuilder::DrawLineElement(const ElementRecord& e, int32_t label, bool labelled) {
  const auto clipped = ClipToSquare(WorldToScreenRounded(view_, e.Start()), WorldToScreenRounded(view_, e.End()),
                                    view_.screenSize);
  if (!clipped) return;
  ScreenLine(clipped->first, clipped->second);
  if (labelled)
    TextAt((clipped->first.x + clipped->second.x) / 2.0, (clipped->first.y + clipped->second.y) / 2.0,
           "L" + std::to_string(label), kTextWhite);
}

void SceneBuilder::DrawArcElement(const ElementRecord& e, int32_t label, bool labelled) {
  const Point c = e.Centre();
  const ScreenPoint sc = WorldToScreen(view_, c);
  const int32_t radius = TruncatedRadius(e.Radius(), view_.viewScale);
  const double ts = Angle(c, e.Start());
  const double te = Angle(c, e.End());
  // Drawn counter-clockwise: a counter-clockwise arc from its start, a clockwise one from its end.
  const bool ccw = e.kind == EntityKind::ArcCcw;
  const double from = ccw ? ts : te;
  double to = ccw ? te : ts;
  // Makes the sweep positive when the end angle is below the start: from 300° to 30°, `to` becomes
  // 390° and the sweep is 90°.
  if (from > to) to += kTwoPi;
  // Compares the raw end angles. Without this case, a closed arc would get from == to and a sweep
  // of zero.
  const bool fullTurn = std::fabs(ts - te) < e.Radius() * kFullTurnPerRadius;
  const double sweep = fullTurn ? kTwoPi : to - from;

  ScenePrimitive& arc = Add(PrimitiveKind::Arc);
  arc.x1 = sc.x;
  arc.y1 = sc.y;
  arc.radius = radius;
  arc.startDeg = from * kDegreesPerRadian;
  arc.sweepDeg = sweep * kDegreesPerRadian;
  if (!labelled) return;
  // Mid-sweep: from 0° with a 90° sweep puts the label at 45°. A full turn puts it at the start
  // point. The y term is subtracted so a counter-clockwise angle goes upwards on screen.
  const double middle = fullTurn ? ts : from + sweep / 2;
  TextAt(sc.x + radius * std::cos(middle), sc.y - radius * std::sin(middle), "C" + std::to_string(label), kTextWhite);
}

// Converts with WorldToScreen, not the rounding used for entity lines, so a rubber band over an
// entity can sit a pixel off it.
void SceneBuilder::WorldLine(Point a, Point b) { ScreenLine(WorldToScreen(view_, a), WorldToScreen(view_, b)); }

void SceneBuilder::ScreenLine(ScreenPoint a, ScreenPoint b) {
  const auto clipped = ClipToSquare(a, b, view_.screenSize);
  if (!clipped) return;
  // The collapsed segment is always white. The caller's pen is saved and put back, so later
  // primitives keep it.
  if (clipped->first == clipped->second) {
    const Pen pen = pen_;
    pen_.colour = kTextWhite;
    ScenePrimitive& p = Add(PrimitiveKind::Pixel);
    p.x1 = clipped->first.x;
    p.y1 = clipped->first.y;
    pen_ = pen;
    return;
  }
  ScenePrimitive& p = Add(PrimitiveKind::Line);
  p.x1 = clipped->first.x;
  p.y1 = clipped->first.y;
  p.x2 = clipped->second.x;
  p.y2 = clipped->second.y;
}

// c and d are the other two corners. Each side is clipped on its own, so a box that is partly off
// screen keeps its visible sides.
void SceneBuilder::WorldBox(Point a, Point b) {
  const Point c{a.x, b.y}, d{b.x, a.y};
  WorldLine(a, c);
  WorldLine(c, b);
  WorldLine(b, d);
  WorldLine(d, a);
}

// The radius is used as given, in pixels, without the view scale.
void SceneBuilder::CircleAt(Point centre, double radiusPixels) {
  const ScreenPoint s = WorldToScreen(view_, centre);
  ScenePrimitive& p = Add(PrimitiveKind::Circle);
  p.x1 = s.x;
  p.y1 = s.y;
  p.radius = radiusPixels;
}

// Relies on CircleAt having just appended its primitive, which is then turned into an arc.
void SceneBuilder::ArcAt(Point centre, double radiusPixels, double startDeg, double sweepDeg) {
  CircleAt(centre, radiusPixels);
  ScenePrimitive& p = scene_.primitives.back();
  p.kind = PrimitiveKind::Arc;
  p.startDeg = startDeg;
  p.sweepDeg = sweepDeg;
}

void SceneBuilder::MarkerAt(Point p, MarkerShape shape, int32_t size) {
  MarkerAtPixel(WorldToScreen(view_, p), shape, size);
}

// `size` is the distance from the centre to the edge, kept in the radius field.
void SceneBuilder::MarkerAtPixel(ScreenPoint s, MarkerShape shape, int32_t size) {
  ScenePrimitive& p = Add(PrimitiveKind::Marker);
  p.x1 = s.x;
  p.y1 = s.y;
  p.marker = shape;
  p.radius = size;
}

// The colour replaces only the pen colour of this primitive. Width, style, layer and overlay come
// from the builder.
void SceneBuilder::TextAt(double x, double y, std::string text, Rgb colour) {
  ScenePrimitive& p = Add(PrimitiveKind::Text);
  p.pen.colour = colour;
  p.x1 = x;
  p.y1 = y;
  p.text = std::move(text);
}

// e points from the tip back along the shaft. Each barb ends 10 pixels back and 5 pixels to one
// side. For a = (0, 0) and t = (100, 0), e is π and the barbs end at (90, -5) and (90, 5),
// truncated.
void SceneBuilder::Arrow(ScreenPoint a, ScreenPoint t) {
  ScreenLine(a, t);
  const double e = std::atan2(static_cast<double>(a.y) - t.y, static_cast<double>(a.x) - t.x);
  for (const double side : {1.0, -1.0}) {
    const double x = t.x + kArrowBarbLength * std::cos(e) + side * kArrowBarbHalfWidth * -std::sin(e);
    const double y = t.y + kArrowBarbLength * std::sin(e) + side * kArrowBarbHalfWidth * std::cos(e);
    ScreenLine(t, {static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y))});
  }
}

}  // namespace zantor
