// What the view paints: an ordered list of primitives in client pixels, each with its pen. The desktop
// view draws them in order on a black picture and copies it to the window once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zantor {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

enum class PenStyle : uint8_t { Solid, DashDot, Dash };

struct Pen {
  Rgb colour;
  int32_t width = 1;
  PenStyle style = PenStyle::Solid;
  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

/// The view's pen table, addressed by index.
enum PenIndex : int32_t {
  kPenRed = 0,           // selection, snap marker, marks, error highlights
  kPenMagenta = 1,       // grips, machining preview passes
  kPenYellow = 2,
  kPenBlue = 3,          // coordinate axes
  kPenWhite = 4,         // entities, points, rubber bands
  kPenGreen = 5,         // inactive contour, candidates
  kPenContourRed = 6,    // contour picked during contour definition
  kPenContourGreen = 7,  // the two elements offered during contour definition
  kPenOlive = 8,         // faulty element found during contour definition
  kPenBlack = 9,
  kPenYellowDashDot = 10,
  kPenBlackDashDot = 11,
  kPenCount = 12
};

const Pen& PenOf(int32_t index);
/// The solid red pen of width 3 of the direction arrow.
Pen ArrowPen();
/// The dashed pen of the base-point line of move, rotate and mirror.
Pen BasePointLinePen();

/// Marker shapes, centred on the primitive's position, `size` pixels from the centre to the edge.
enum class MarkerShape : uint8_t {
  DiagonalCross,  // strokes from (x - s, y - s) to (x + s, y + s) and (x + s, y - s) to (x - s, y + s)
  Plus,           // a vertical and a horizontal stroke
  Square,         // the outline from (x - s, y - s) to (x + s, y + s)
  SquarePlus,     // a square with a plus sign inside it
  SquareCross,    // a diagonal cross inside a square
};

enum class PrimitiveKind : uint8_t {
  Line,    // (x1, y1) to (x2, y2)
  Pixel,   // one pixel at (x1, y1)
  Arc,     // centre (x1, y1), radius; from startDeg sweeping sweepDeg (degrees, counter-clockwise as seen)
  Circle,  // centre (x1, y1), radius
  Marker,  // shape at (x1, y1), radius pixels from the centre to the edge
  Text,    // text with its top-left corner at (x1, y1)
};

/// The paint layers in the order they are drawn.
enum class SceneLayer : uint8_t {
  Preview = 1,
  InactiveContour,
  ContourLegend,
  Axes,
  Entities,
  RectanglePreview,
  PolygonPreview,
  RubberLine,
  RubberBox,
  RubberCircle,
  Candidates,
  DirectionArrow,
  OneWay,
  Grips,
  PickedContour,
  OfferedElements,
  Selection,
  PreviewPasses,
  SpecialOffsets,
  CutBack,
  FaultyElement,
  GenerationStop,
  CheckErrors,
  SnapMark,
  Taper,
  Marks,
  SelectBox,
  RubberArcThreePoints,
  RubberArcCentre,
  TransformPreview,
  CrossPoints,
  HoverMark,  // the yellow cross of the hover snap, drawn over the picture
};

struct ScenePrimitive {
  PrimitiveKind kind = PrimitiveKind::Line;
  SceneLayer layer = SceneLayer::Entities;
  Pen pen;
  bool overlay = false;  // a rubber band: drawn inverting the picture under it
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  double radius = 0.0;
  double startDeg = 0.0;
  double sweepDeg = 0.0;
  MarkerShape marker = MarkerShape::DiagonalCross;
  std::string text;  // UTF-8
};

struct Scene {
  int32_t width = 0;  // the client width plus the off-screen margin
  int32_t height = 0;
  Rgb background{0, 0, 0};
  std::vector<ScenePrimitive> primitives;
};

}  // namespace zantor
