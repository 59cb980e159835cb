// SnapClick and SnapHover share one search that differs in threshold, in when crossing points count,
// in whether a start or end point of another entity may be replaced while an entity is highlighted,
// and in the points offered on arcs. The reference pixel R moves to every point taken. Slots whose box
// lies out of reach of R are skipped without screen work; that leaves the result unchanged.
#include "editor/snapping.h"

#include <array>
#include <cmath>
#include <numbers>

#include "editor/entity_points.h"
#include "geometry/angles.h"
#include "geometry/primitives.h"
#include "geometry/cross_points.h"

namespace zantor {
namespace {

constexpr double kQuadrantMargin = 0.001;      // radians: a quadrant point at an arc's end still counts
constexpr double kCircleCaptureBand = 0.05;    // mm: the cut-in step pulls the cursor onto full circles
constexpr int32_t kPathCutInStep = 3;

enum class Mode { Click, Hover };

class SnapSearch {
 public:
  SnapSearch(Editor& editor, ScreenPoint pixel, Point p, Mode mode)
      : editor_(editor), view_(editor.view), mode_(mode), r_(pixel), result_(p),
        threshold_(mode == Mode::Click ? kSnapClickThreshold : kSnapHoverThreshold), kind_(editor.snap.snapKind) {}

  void Run() {
    const Document& doc = editor_.doc;
    for (int32_t row = 0; row < doc.pointCount && row < kPointRows; ++row)
      if (Try(doc.pointXY[row], kSnapNumberedPoint)) break;
    const bool pathRunning = editor_.command.pathStep != 0;
    if (pathRunning == (mode_ == Mode::Click))
      for (const Point& q : CurrentCrossPoints(editor_.doc))
        if (Try(q, kSnapCrossPoint)) break;
    const bool small = !doc.entities[kLargeDrawingSnapSlot].Occupied();
    if (!taken_) Entities(small);
    if (!taken_ && mode_ == Mode::Hover) Try({0.0, 0.0}, kind_);
    if (!taken_ && small) WorkTable();
    if (!taken_) Dimensions();
  }

  bool Taken() const { return taken_; }
  Point Result() const { return result_; }
  int32_t Kind() const { return kind_; }

 private:
  // Takes q when its pixel is within the threshold of R.
  bool Try(Point q, int32_t kind) {
    const ScreenPoint s = WorldToScreen(view_, q);
    if (std::abs(r_.x - s.x) + std::abs(r_.y - s.y) >= threshold_) return false;
    r_ = s;
    result_ = q;
    kind_ = kind;
    taken_ = true;
    return true;
  }

  // False when no point of the box can come within the threshold of R.
  bool InReach(const Box& box) const {
    const double reach = (threshold_ + 2.0) / view_.viewScale;
    const double rx = (r_.x - view_.viewOriginX) / view_.viewScale + view_.viewCentreX;
    const double ry = view_.viewCentreY - (r_.y - view_.viewOriginY) / view_.viewScale;
    return !(rx < box.xmin - reach || rx > box.xmax + reach || ry < box.ymin - reach || ry > box.ymax + reach);
  }

  // A start or end point taken: true when the search ends there.
  bool EndPointEnds(int32_t slot) const {
    if (mode_ == Mode::Hover) return true;
    const Feedback& f = editor_.feedback;
    return !(f.highlightOn == 1 && slot != f.highlightSlot);
  }

  // Tries the end points; true when the search ends.
  bool EndPoints(const EntityRecord& e, int32_t slot) {
    if (Try(e.Start(), kSnapStart) && EndPointEnds(slot)) return true;
    return Try(e.End(), kSnapEnd) && EndPointEnds(slot);
  }

  void Entities(bool small) {
    for (int32_t slot = 0; slot <= kScanTopSlot; ++slot) {
      const EntityRecord& e = editor_.doc.entities[slot];
      if (!e.Occupied()) continue;
      Box box = Box::Around(e.Start());
      box.Add(e.End());
      if (small && IsArc(e.kind)) {
        const Point c = e.Centre();
        box = {c.x - e.Radius(), c.y - e.Radius(), c.x + e.Radius(), c.y + e.Radius()};
      }
      if (!InReach(box)) continue;
      if (EndPoints(e, slot)) return;
      if (small && OtherPoints(e, slot)) return;
    }
  }

  // Midpoint, centre, quadrant and arc points; true when the search ends.
  bool OtherPoints(const EntityRecord& e, int32_t slot) {
    if (e.kind == EntityKind::Line) return Try((e.Start() + e.End()) * 0.5, kSnapMiddleOrCentre);
    const Point c = e.Centre();
    const double r = e.Radius();
    if (Try(c, kSnapMiddleOrCentre)) return true;
    const std::array<Point, 4> quadrants{Point{c.x + r, c.y}, Point{c.x - r, c.y}, Point{c.x, c.y + r},
                                         Point{c.x, c.y - r}};
    if (IsFullCircle(e.Element())) {
      for (const Point& q : quadrants)
        if (Try(q, kSnapQuadrant)) return true;
      return false;
    }
    if (mode_ == Mode::Click) return EndPoints(e, slot) || Try(ArcMiddle(e.Element()), kSnapArcMiddle);
    // Hover: the quadrant points the arc passes, in the order of their angles.
    const std::array<std::pair<Point, double>, 4> byAngle{
        std::pair{quadrants[0], 0.0}, std::pair{quadrants[2], std::numbers::pi / 2},
        std::pair{quadrants[1], std::numbers::pi}, std::pair{quadrants[3], 3 * std::numbers::pi / 2}};
    for (const auto& [q, angle] : byAngle)
      if (SweepPasses(e, angle) && Try(q, kSnapQuadrant)) return true;
    return false;
  }

  static bool SweepPasses(const EntityRecord& e, double angle) {
    const Point c = e.Centre();
    const bool ccw = e.kind == EntityKind::ArcCcw;
    const double from = Angle(c, ccw ? e.Start() : e.End());
    const double sweep = NormalizeAngle(Angle(c, ccw ? e.End() : e.Start()) - from);
    const double along = NormalizeAngle(angle - from + kQuadrantMargin);
    return along <= sweep + 2 * kQuadrantMargin;
  }

  void WorkTable() {
    const auto& work = editor_.doc.work;
    for (size_t i = 1; i < work.size() && work[i].kind != EntityKind::Empty; ++i) {  // a contiguous list
      const ElementRecord& e = work[i];
      const Point third = IsArc(e.kind) ? e.Centre() : (e.Start() + e.End()) * 0.5;
      if (Try(e.Start(), kind_) || Try(e.End(), kind_) || Try(third, kind_)) return;
    }
  }

  void Dimensions() {
    const Document& doc = editor_.doc;
    for (int32_t row = 0; row < doc.dimCount && row < kDimensionRows; ++row) {
      const int32_t points = doc.dimKind[row] == 0 || doc.dimKind[row] == 1 ? 2 : 3;
      for (int32_t i = 0; i < points; ++i)
        if (Try({doc.dimX[row][i], doc.dimY[row][i]}, kind_)) return;
    }
  }

  Editor& editor_;
  const ViewState& view_;
  Mode mode_;
  ScreenPoint r_;
  Point result_;
  int32_t threshold_;
  int32_t kind_;  // the compensated path and the dimensions keep the kind of the last press
  bool taken_ = false;
};

void MarkSnap(Editor& editor, bool taken, Point q) {
  editor.feedback.snapMarkOn = taken;
  if (taken) editor.feedback.snapMark = q;
}

// The cut-in step of path definition pulls the cursor radially onto a full circle it is close to.
Point CaptureOnCircles(Editor& editor, Point q) {
  bool moved = false;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = editor.doc.entities[slot];
    if (!IsArc(e.kind) || e.Start() != e.End()) continue;
    const Point c = e.Centre();
    const double d = Distance(c, q);
    if (!(std::fabs(d - e.Radius()) < kCircleCaptureBand) || d == 0.0) continue;
    q = c + (q - c) * (e.Radius() / d);
    moved = true;
  }
  if (moved) {
    editor.command.input = q;
    MarkSnap(editor, true, q);
  }
  return q;
}

}  // namespace

Point SnapClick(Editor& editor, ScreenPoint pixel, Point p) {
  SnapSearch search(editor, pixel, p, Mode::Click);
  search.Run();
  if (search.Taken()) editor.snap.snapKind = search.Kind();
  editor.snap.hoverMark = {kNoMark, kNoMark};
  editor.snap.hoverMarkDrawn = false;
  MarkSnap(editor, search.Taken(), search.Result());
  return search.Result();
}

Point SnapHover(Editor& editor, ScreenPoint pixel, Point p) {
  SnapSearch search(editor, pixel, p, Mode::Hover);
  search.Run();
  editor.snap.hoverMark = search.Taken() ? search.Result() : Point{kNoMark, kNoMark};
  editor.snap.hoverMarkDrawn = search.Taken();
  MarkSnap(editor, search.Taken(), search.Result());
  Point q = search.Result();
  if (editor.command.pathStep == kPathCutInStep) q = CaptureOnCircles(editor, q);
  return q;
}

void ToggleSnap(Editor& editor) {
  SnapState& s = editor.snap;
  if (s.snapOn) {
    editor.doc.ui->SetStatusText(4, "   ");
    s.snapOn = 0;
    editor.feedback.snapMarkOn = false;
    s.hoverMark = {kNoMark, kNoMark};
    s.hoverMarkDrawn = false;
    editor.doc.ui->Repaint();
  } else {
    editor.doc.ui->SetStatusText(4, " 捕捉");
    s.snapOn = 1;
  }
  ShowProperties(editor, kPageDrawing);
}

}  // namespace zantor
