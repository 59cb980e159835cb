// The paint routine as a list of layers, later layers covering earlier ones. Layers whose tables belong
// to machining and are not in the document yet (the element where generation stopped, corner and
// clear-corner marks) keep their places in the order through the SceneLayer numbering. While the machining preview is on, every paint asks it for its
// drawing: the jump and lead-in lines go with the drawing under it, the passes over the selection.
#include <array>
#include <cstdio>
#include <numbers>
#include <utility>

#include "geometry/element_codes.h"
#include "editor/command_state.h"
#include "editor/entity_points.h"
#include "editor/property_panel.h"
#include "editor/scene_builder.h"
#include "geometry/angles.h"
#include "geometry/cross_points.h"
#include "geometry/element_fractions.h"
#include "geometry/intersections.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// Indexed by PenIndex, so the order must match that enum. Entries that give only a colour are
// solid and 1 pixel wide.
constexpr std::array<Pen, kPenCount> kPens = {{
    {{255, 0, 0}},   {{255, 0, 255}}, {{255, 255, 0}}, {{0, 0, 255}},
    {{255, 255, 255}}, {{0, 255, 0}}, {{255, 0, 0}},   {{0, 255, 0}},
    {{128, 128, 0}}, {{0, 0, 0}},     {{255, 255, 0}, 1, PenStyle::DashDot}, {{0, 0, 0}, 1, PenStyle::DashDot},
}};

// From this slot upwards, lines and arcs stay unlabelled even when labels are shown.
constexpr int32_t kLabelledSlotLimit = 9785;  // lines and arcs below this slot get labels
// Marker sizes are pixels from the centre to the edge, circle radii are pixels, and the legend and
// taper texts use client-pixel positions.
constexpr int32_t kPointCrossSize = 3;
constexpr int32_t kGripSize = 4;
constexpr int32_t kCutBackSize = 5;
constexpr int32_t kSnapMarkSize = 10;
constexpr int32_t kMarkSize = 5;
constexpr double kPauseCircleRadius = 3.0;
constexpr double kCrossPointCircleRadius = 5.0;
constexpr int32_t kLegendX = 10;
constexpr int32_t kLegendUpperY = 70;
constexpr int32_t kLegendLowerY = 90;
constexpr int32_t kTaperTextY = 110;
constexpr Rgb kTextBlue{0, 0, 255};
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Holds the editor, its document and the scene for one paint, plus a builder that appends to the
// same scene. The order of the calls in Paint is the drawing order.
class Painter {
 public:
  Painter(Editor& editor, Scene& scene)
      : editor_(editor), doc_(editor.doc), scene_(scene), b_(editor.view, scene) {}

  void Paint() {
    const Feedback& f = editor_.feedback;
    const bool preview = editor_.command.previewOn;
    // The preview is asked for its drawing once per paint. Layer 1 uses its jump and lead-in lines
    // and layer 18 its passes. The pointer is null when the preview is off and is read only while
    // it is on.
    const PreviewElements* previewDrawing = preview ? &PreviewRepaint(doc_, editor_.previewCache) : nullptr;
    if (preview) PreviewBase(*previewDrawing);
    if (!preview) {
      Layer(SceneLayer::InactiveContour, kPenGreen);
      InactiveElements();
    }
    Layer(SceneLayer::ContourLegend, kPenWhite);
    ContourLegend();
    if (editor_.view.axesShown) {
      Layer(SceneLayer::Axes, kPenBlue);
      Axes();
    }
    Layer(SceneLayer::Entities, kPenWhite);
    // Entities are drawn only when slot 1 is occupied. Under the preview they are copied from
    // layer 1, which relies on PreviewBase having run earlier in this paint.
    if (doc_.entities[1].Occupied()) {
      if (preview)
        RepeatPreviewEntities();
      else
        AllEntities();
    }
    // No new Layer call: the points stay on the entity layer with its white pen.
    Points();
    if (editor_.command.session) {
      Layer(SceneLayer::RectanglePreview, kPenWhite);
      editor_.command.session->DrawConstructionPreview(editor_, b_);
    }
    RubberBands();
    if (!preview) {
      Layer(SceneLayer::Candidates, kPenGreen);
      const auto& c = editor_.candidates;
      // Bounded by both the count and the stored slots, so a count larger than the list reads
      // nothing beyond it.
      for (int32_t k = 0; k < c.count && k < static_cast<int32_t>(c.slots.size()); ++k) Slot(c.slots[k]);
    }
    if (f.trackOn) {
      Layer(SceneLayer::DirectionArrow, kPenMagenta);  // the colour of the preview's passes
      b_.DrawEntity(f.track, 0, false);
    }
    if (f.arrowOn) {
      Layer(SceneLayer::DirectionArrow, kPenRed);
      // Layer sets red, then the arrow's own pen makes it 3 pixels wide.
      b_.SetPen(ArrowPen());
      b_.Arrow(WorldToScreen(editor_.view, f.arrowFrom), WorldToScreen(editor_.view, f.arrowTip));
    }
    if (!preview) OneWayMarks();
    if (f.highlightOn) Grips();
    Layer(SceneLayer::PickedContour, kPenContourRed);
    for (int32_t slot : f.pickedContourSlots) Slot(slot);
    Layer(SceneLayer::OfferedElements, kPenContourGreen);
    for (int32_t slot : f.offeredSlots) Slot(slot);
    Selection();
    if (preview) PreviewPasses(*previewDrawing);
    SpecialOffsets();
    // Only the layer changes, so the marker keeps the pen last set: red from Selection, or magenta
    // after the preview passes.
    if (doc_.cutBackSlot != 0) {
      b_.SetLayer(SceneLayer::CutBack);
      b_.MarkerAt({doc_.cutBackX, doc_.cutBackY}, MarkerShape::SquarePlus, kCutBackSize);
    }
    if (f.faultySlot != 0) {
      Layer(SceneLayer::FaultyElement, kPenOlive);
      Slot(f.faultySlot);
    }
    if (!doc_.badElements.empty()) {
      Layer(SceneLayer::CheckErrors, kPenRed);
      for (int32_t slot : doc_.badElements) Slot(slot);
    }
    if (f.snapMarkOn) {
      Layer(SceneLayer::SnapMark, kPenRed);
      b_.MarkerAt(f.snapMark, MarkerShape::DiagonalCross, kSnapMarkSize);
    }
    Tapers();
    Layer(SceneLayer::Marks, kPenRed);
    PauseMarks();
    // The red box is drawn either for a box selection or while a window zoom is being dragged.
    if (f.selectBoxOn || editor_.view.windowZoomMode == kModeDragging) SelectBox(SceneLayer::SelectBox);
    RubberArcs();
    if (editor_.command.session) {
      b_.SetLayer(SceneLayer::TransformPreview);
      editor_.command.session->DrawTransformPreview(editor_, b_);
    }
    if (editor_.view.crossPointsShown) {
      b_.SetLayer(SceneLayer::CrossPoints);
      for (const Point& p : CurrentCrossPoints(doc_)) b_.CircleAt(p, kCrossPointCircleRadius);
    }
    HoverMark();
  }

 private:
  // Also turns overlay off, so an overlay set for one rubber band does not carry into the next
  // layer.
  void Layer(SceneLayer layer, int32_t pen) {
    b_.SetLayer(layer);
    b_.SetPen(PenOf(pen));
    b_.SetOverlay(false);
  }

  // Rejects slot 0, slots out of range and empty slots. Labels appear only when labels are shown
  // and the slot is below the label limit.
  void Slot(int32_t slot) {
    if (slot < 1 || slot >= kEntitySlots) return;
    const EntityRecord& e = doc_.entities[slot];
    if (e.Occupied()) b_.DrawEntity(e.Element(), e.label, editor_.view.labelsShown && slot < kLabelledSlotLimit);
  }

  void AllEntities() {
    for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) Slot(slot);
  }

  void Axes() {
    Slot(kHorizontalAxisSlot);
    Slot(kVerticalAxisSlot);
  }

  // Layer 1: the drawing under the machining preview with the preview's jump and lead-in lines.
  void PreviewBase(const PreviewElements& drawing) {
    Layer(SceneLayer::Preview, kPenBlue);
    Axes();
    b_.SetPen(PenOf(kPenWhite));
    // Records the half-open range of primitives added by the entity scan, including pixels and
    // label texts, for RepeatPreviewEntities to copy.
    previewEntities_.first = scene_.primitives.size();
    AllEntities();
    previewEntities_.second = scene_.primitives.size();
    b_.SetPen(PenOf(kPenGreen));
    InactiveElements();
    b_.SetPen(PenOf(kPenMagenta));
    // Only the jump and lead-in strokes go here. The passes wait for layer 18 so they are drawn
    // over the selection.
    for (const PreviewElement& e : drawing)
      if (e.stroke != PreviewStroke::Pass) PreviewStrokeOf(e);
    if (editor_.feedback.selectBoxOn || editor_.view.windowZoomMode == kModeDragging) SelectBox(SceneLayer::Preview);
  }

  // Layer 5 under the preview: the same white entities as layer 1 drew, copied rather than computed again.
  void RepeatPreviewEntities() {
    auto& primitives = scene_.primitives;
    // Reserving first means the loop never reallocates while it copies. The copies keep the pens
    // and overlay of the originals; only their layer changes.
    primitives.reserve(primitives.size() + (previewEntities_.second - previewEntities_.first));
    for (size_t i = previewEntities_.first; i < previewEntities_.second; ++i) {
      primitives.push_back(primitives[i]);
      primitives.back().layer = SceneLayer::Entities;
    }
  }

  // Layer 18: the passes of every path.
  void PreviewPasses(const PreviewElements& drawing) {
    Layer(SceneLayer::PreviewPasses, kPenMagenta);
    for (const PreviewElement& e : drawing)
      if (e.stroke == PreviewStroke::Pass) PreviewStrokeOf(e);
  }

  // Drawn as an entity; a pass element is labelled with its place in the pass.
  void PreviewStrokeOf(const PreviewElement& e) {
    // Number 0 and negative numbers are never labelled.
    b_.DrawEntity(e.element, e.number, editor_.view.labelsShown && e.number > 0 && e.number < kLabelledSlotLimit);
  }

  // The contour not being edited, in green (the pen set by the caller), labelled like entities.
  void InactiveElements() {
    // The inactive table uses the same slot numbers as the entity table. Its labels come from a
    // parallel array.
    for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
      const ElementRecord& e = doc_.inactive[slot];
      if (e.kind != EntityKind::Empty)
        b_.DrawEntity(e, doc_.inactiveLabel[slot], editor_.view.labelsShown && slot < kLabelledSlotLimit);
    }
  }

  // The middle of an element on the screen.
  ScreenPoint Middle(const ElementRecord& e) const {
    return WorldToScreen(editor_.view, PointAtFraction(e, 0.5));
  }

  // "单向" at the middle of every element of the one-way list still in the drawing.
  void OneWayMarks() {
    b_.SetLayer(SceneLayer::OneWay);
    for (const OneWayMark& m : doc_.oneWayMarks) {
      // Entries whose slot is out of range or was emptied are skipped, so the list can outlive
      // deletions.
      if (m.slot < 1 || m.slot > kScanTopSlot || !doc_.entities[m.slot].Occupied()) continue;
      const ScreenPoint s = Middle(doc_.entities[m.slot].Element());
      b_.TextAt(s.x, s.y, "单向", kTextBlue);
    }
  }

  // The whole taper at the top left, or each element's taper at its middle.
  void Tapers() {
    b_.SetLayer(SceneLayer::Taper);
    char text[64];
    // A whole taper hides the per-element tapers. snprintf cuts the text at 63 bytes.
    if (doc_.wholeTaperOn == 1) {
      std::snprintf(text, sizeof text, "全斜度:%.2f", doc_.wholeTaperDeg);
      b_.TextAt(kLegendX, kTaperTextY, text, kTextWhite);
      return;
    }
    if (doc_.segmentTapers.empty()) return;
    // The code map is built only when there are element tapers. Codes that have no slot are
    // skipped.
    const ElementCodeMap codes(doc_);
    for (const SegmentTaper& t : doc_.segmentTapers) {
      const int32_t slot = codes.SlotOf(t.code);
      if (slot < 1) continue;
      const ScreenPoint s = Middle(doc_.entities[slot].Element());
      std::snprintf(text, sizeof text, "斜度:%.2f", t.deg);
      b_.TextAt(s.x, s.y, text, kTextWhite);
    }
  }

  void ContourLegend() {
    // The current contour's line is white and the other contour's line is green. contourView 1
    // makes the upper one current.
    const bool upper = doc_.contourView == 1;
    b_.TextAt(kLegendX, kLegendUpperY, upper ? "上轮廓(当前)" : "上轮廓      绿色", upper ? kTextWhite : kTextGreen);
    b_.TextAt(kLegendX, kLegendLowerY, upper ? "下轮廓      绿色" : "下轮廓(当前)白色", upper ? kTextGreen : kTextWhite);
  }

  void Points() {
    // Bounded by both pointCount and the table's row count.
    for (int32_t row = 0; row < doc_.pointCount && row < kPointRows; ++row) {
      const Point p = doc_.pointXY[row];
      b_.MarkerAt(p, MarkerShape::DiagonalCross, kPointCrossSize);
      if (editor_.view.labelsShown) {
        const ScreenPoint s = WorldToScreen(editor_.view, p);
        b_.TextAt(s.x, s.y, "P" + std::to_string(doc_.pointLabel[row]), kTextWhite);
      }
    }
  }

  // The live read-outs of the rubber bands give way to text the operator is typing for the step.
  void RubberBands() {
    const Feedback& f = editor_.feedback;
    // A read-out is echoed only while nothing is being typed. Echo changes the editor during the
    // paint: a rubber end at (12.5, -3) echoes "12.500,-3.000".
    const bool readOut = editor_.command.inputBuffer.empty();
    char text[64];
    if (f.rubberLineOn) {
      Layer(SceneLayer::RubberLine, kPenWhite);
      b_.SetOverlay(true);
      b_.WorldLine(f.rubberFrom, f.rubberTo);
      std::snprintf(text, sizeof text, "%.3f,%.3f", f.rubberTo.x, f.rubberTo.y);
      if (readOut) Echo(editor_, text);
    }
    if (f.rubberBoxOn) {
      Layer(SceneLayer::RubberBox, kPenWhite);
      b_.SetOverlay(true);
      b_.WorldBox(f.rubberFrom, f.rubberTo);
    }
    if (f.rubberCircleOn) {
      Layer(SceneLayer::RubberCircle, kPenWhite);
      b_.SetOverlay(true);
      // The radius in drawing units times the scale, truncated: 2.5 at scale 4 gives 10 pixels.
      b_.CircleAt(f.rubberCentre, std::trunc(f.rubberRadius * editor_.view.viewScale));
      std::snprintf(text, sizeof text, "%.3f", f.rubberRadius);
      if (readOut) Echo(editor_, text);
    }
  }

  void Grips() {
    const int32_t slot = editor_.feedback.highlightSlot;
    if (slot < 1 || slot >= kEntitySlots) return;
    Layer(SceneLayer::Grips, kPenMagenta);
    for (const Point& p : GripPoints(doc_.entities[slot].Element())) b_.MarkerAt(p, MarkerShape::Square, kGripSize);
  }

  void Selection() {
    Layer(SceneLayer::Selection, kPenRed);
    for (int32_t slot : doc_.selectionList) Slot(slot);
    // Selected points are drawn as red 3-pixel crosses over the white ones. Rows outside the point
    // count are skipped.
    for (int32_t row : doc_.pointSelectionList)
      if (row >= 0 && row < doc_.pointCount) b_.MarkerAt(doc_.pointXY[row], MarkerShape::DiagonalCross, kPointCrossSize);
  }

  void SpecialOffsets() {
    b_.SetLayer(SceneLayer::SpecialOffsets);
    // The code and offset lists are walked in step up to the shorter one. The offset prints with
    // no decimals, so 12.6 becomes "13".
    for (size_t k = 0; k < doc_.specialCodes.size() && k < doc_.specialOffsetUm.size(); ++k) {
      const int32_t slot = SlotOfElementCode(doc_, doc_.specialCodes[k]);
      if (slot < 0) continue;
      const ScreenPoint s = WorldToScreen(editor_.view, ElementMiddle(doc_.entities[slot].Element()));
      char text[64];
      std::snprintf(text, sizeof text, "%.0f", doc_.specialOffsetUm[k]);
      b_.TextAt(s.x, s.y, text, kTextWhite);
    }
  }

  void PauseMarks() {
    // Each pause point gets a 5-pixel cross plus a circle of radius 3.
    for (int32_t k = 0; k < doc_.pausePointCount && k < kPausePointRows; ++k) {
      const Point p{doc_.pausePointX[k], doc_.pausePointY[k]};
      b_.MarkerAt(p, MarkerShape::DiagonalCross, kMarkSize);
      b_.CircleAt(p, kPauseCircleRadius);
    }
  }

  void SelectBox(SceneLayer layer) {
    Layer(layer, kPenRed);
    b_.WorldBox(editor_.feedback.selectCorner1, editor_.feedback.selectCorner2);
  }

  void RubberArcs() {
    const Feedback& f = editor_.feedback;
    const auto& p = f.rubberArcPoints;
    if (f.rubberArcMode == 1) {
      // When Circumcentre gives no centre, nothing is drawn.
      const std::optional<Point> c = Circumcentre(p[0], p[1], p[2]);
      if (!c) return;
      Layer(SceneLayer::RubberArcThreePoints, kPenRed);
      // Counter-clockwise from the first point when that way passes the second, else clockwise.
      const double a1 = Angle(*c, p[0]);
      const double to2 = NormalizeAngle(Angle(*c, p[1]) - a1);
      const double to3 = NormalizeAngle(Angle(*c, p[2]) - a1);
      // to2 and to3 are the angles past the first point. With to2 = 90° and to3 = 180°, the sweep
      // is +180°. With to2 = 270° and to3 = 180°, it is -180°, clockwise.
      const double sweep = to2 <= to3 ? to3 : to3 - kTwoPi;
      b_.ArcAt(*c, std::trunc(Distance(*c, p[0]) * editor_.view.viewScale), a1 * kDegreesPerRadian,
               sweep * kDegreesPerRadian);
    } else if (f.rubberArcMode == 2) {
      Layer(SceneLayer::RubberArcCentre, kPenWhite);
      b_.SetOverlay(true);
      // Mode 2: p[0] is the centre, p[1] the start and p[2] the end. The sweep is always
      // counter-clockwise, and the slot being edited is drawn inverted with it.
      if (f.rubberArcSlot != 0) Slot(f.rubberArcSlot);
      const double from = Angle(p[0], p[1]);
      const double sweep = NormalizeAngle(Angle(p[0], p[2]) - from);
      b_.ArcAt(p[0], std::trunc(Distance(p[0], p[1]) * editor_.view.viewScale), from * kDegreesPerRadian,
               sweep * kDegreesPerRadian);
    }
  }

  void HoverMark() {
    const SnapState& s = editor_.snap;
    // kNoMark in x means no hover mark is set.
    if (!s.hoverMarkDrawn || s.hoverMark.x == kNoMark) return;
    Layer(SceneLayer::HoverMark, kPenYellow);
    b_.SetOverlay(true);
    b_.MarkerAt(s.hoverMark, MarkerShape::DiagonalCross, kSnapMarkSize);
  }

  Editor& editor_;
  Document& doc_;
  Scene& scene_;
  SceneBuilder b_;
  std::pair<size_t, size_t> previewEntities_;  // the primitives of layer 1's entities
};

}  // namespace

// Wraps the index modulo 12, with the index taken as unsigned. 13 gives pen 1, and -1 becomes 2^64
// - 1, which gives pen 3.
const Pen& PenOf(int32_t index) { return kPens[static_cast<size_t>(index) % kPens.size()]; }

Pen ArrowPen() { return {{255, 0, 0}, 3, PenStyle::Solid}; }

Pen BasePointLinePen() { return {{0, 0, 192}, 0, PenStyle::Dash}; }

Scene BuildScene(Editor& editor) {
  Scene scene;
  const ClientRect& client = editor.view.viewClient;
  // The scene is wider than the client by the off-screen margin. Its height is the client height.
  scene.width = client.Width() + kOffscreenExtraWidth;
  scene.height = client.Height();
  // The first paint returns a sized but empty scene. It leaves the table uncompacted, the panel
  // unrefreshed and drawingReady unset.
  if (!editor.view.firstPaintDone) {
    editor.view.firstPaintDone = true;
    return scene;
  }
  // Compaction runs before the panel refresh and the painting, so both see the same slots.
  CompactEntities(editor.doc);
  RefreshProperties(editor);  // the panel follows every change the picture shows
  // Room for the entities, which the machining preview draws twice, and the other layers.
  scene.primitives.reserve(static_cast<size_t>(editor.doc.nextSlot) * (editor.command.previewOn ? 2 : 1) + 64);
  Painter(editor, scene).Paint();
  // Set only after a full paint.
  editor.command.drawingReady = 1;
  return scene;
}

}  // namespace zantor
