/*
 * Builds the upper contour of a taper job from the lower one. GenerateTaperContour checks the job
 * and gets path 0's elements in cutting order. Displacements turns the whole-contour or
 * per-element taper settings into a side offset and an x/y move for each element. Each element is
 * then moved, its arc radius is checked, and CompensateOutline offsets and joins the outline using
 * a traced copy of the document. Only when no element has turned round is the result written into
 * the inactive table, together with the BySlot pairing and the fingerprint of its source.
 */
#include "cam/taper_contour.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "cam/compensation.h"
#include "cam/outline_sources.h"
#include "cam/upper_lower.h"
#include "geometry/angles.h"
#include "geometry/cam_tolerances.h"
#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {

const char kTaperAngleRefused[] = "斜度必须小于90度!";
const char kTaperHeightRefused[] = "工件高度必须大于0!";

namespace {

const char kCaption[] = "提示";

// Shows the text under the common caption and returns false, so callers can write return
// Refuse(...).
bool Refuse(Document& doc, const std::string& text) {
  doc.ui->MessageBox(kCaption, text);
  return false;
}

std::string ElementRefused(int32_t code) {
  return "图素" + std::to_string(code) + "斜度过大,无法生成上轮廓!";
}

// The displacement of one element: an offset to its side and a move along the axes.
struct Displacement {
  double offset = 0.0;
  double dx = 0.0, dy = 0.0;
};

// Normal, or any unknown type value, adds to the side offset; only AlongX and AlongY move the
// element.
void Add(Displacement& d, int32_t type, double amount) {
  if (type == static_cast<int32_t>(TaperType::AlongX)) d.dx += amount;
  else if (type == static_cast<int32_t>(TaperType::AlongY)) d.dy += amount;
  else d.offset += amount;
}

// False (after the message) for an angle that cannot be used.
bool Displacements(Document& doc, const std::vector<RunningElement>& order, double height,
                   std::vector<Displacement>& out) {
  out.assign(order.size(), {});
  // With the whole-contour taper on, per-element tapers are ignored and every element gets the
  // same displacement.
  if (doc.wholeTaperOn == 1) {
    const std::optional<double> d = TaperDisplacement(doc.wholeTaperDeg, height);
    if (!d) return Refuse(doc, kTaperAngleRefused);
    for (Displacement& each : out) Add(each, doc.wholeTaperType, *d);
    return true;
  }
  const ElementCodeMap codes(doc);
  // Several entries for one element add up: Normal tapers giving 0.2 and 0.3 make an offset of
  // 0.5.
  for (const SegmentTaper& t : doc.segmentTapers) {
    const int32_t slot = codes.SlotOf(t.code);
    if (slot < 1) continue;  // the element is gone
    const std::optional<double> d = TaperDisplacement(t.deg, height);
    if (!d) return Refuse(doc, kTaperAngleRefused);
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i].slot == slot) Add(out[i], t.type, *d);
  }
  return true;
}

// An element whose taper turned it round: a line now runs the other way, an arc the long way round.
bool TurnedRound(const ElementRecord& before, const ElementRecord& after) {
  // A line has turned round when its new direction is perpendicular or opposite to the old one
  // (dot product at most 0). An arc has turned round when its sweep changed by more than pi.
  if (before.kind == EntityKind::Line) return Dot(before.End() - before.Start(), after.End() - after.Start()) <= 0.0;
  return std::fabs(ArcSweep(after) - ArcSweep(before)) > std::numbers::pi;
}

// Turns an element to run the other way; a full circle (which ReverseEntity leaves alone) turns its
// direction of travel.
void RunBackwards(ElementRecord& e) {
  // An arc whose ends meet within kClosedEntityTolerance is a full circle, so swapping ArcCcw and
  // ArcCw reverses its travel.
  if (IsArc(e.kind) && Distance(e.Start(), e.End()) < kClosedEntityTolerance)
    e.kind = e.kind == EntityKind::ArcCcw ? EntityKind::ArcCw : EntityKind::ArcCcw;
  else
    ReverseEntity(e);
}

}  // namespace

const char* TaperTypeText(int32_t type) {
  if (type == static_cast<int32_t>(TaperType::AlongX)) return "X方向";
  if (type == static_cast<int32_t>(TaperType::AlongY)) return "Y方向";
  return "法向";
}

bool TaperAngleAllowed(double deg) { return std::isfinite(deg) && std::fabs(deg) < 90.0; }

std::optional<double> TaperDisplacement(double deg, double height) {
  // !(height > 0.0) also refuses NaN. For example, 45 degrees with height 10 gives 10, and -45
  // degrees gives -10, which is left or toward -x/-y.
  if (!TaperAngleAllowed(deg) || !std::isfinite(height) || !(height > 0.0)) return std::nullopt;
  const double d = std::tan(deg * std::numbers::pi / 180.0) * height;
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

bool GenerateTaperContour(Document& doc, double height) {
  if (doc.pathCount == 0) return Refuse(doc, "没有定义加工路径,还不能生成下轮廓!");
  if (!std::isfinite(height) || !(height > 0.0)) return Refuse(doc, kTaperHeightRefused);
  // Contours are traced on a copy, with its snapshot writer cleared, so the document is untouched
  // if the job is refused later.
  auto traced = std::make_unique<Document>(doc);
  traced->snapshotWriter = nullptr;
  // A count of two or more contours refuses the job.
  if (TraceContours(*traced) >= 2) return Refuse(doc, "不支持多轮廓!");
  bool closed = false;
  // Works on the document itself and gives path 0's elements in cutting order, each flagged when
  // it is cut against its stored direction; closed reports whether the contour closes.
  const std::optional<std::vector<RunningElement>> order = RunningOrder(doc, 0, closed);
  // No message is shown here for a missing or empty order.
  if (!order || order->empty()) return false;
  std::vector<Displacement> moves;
  if (!Displacements(doc, *order, height, moves)) return false;

  std::vector<OutlineElement> outline;
  for (size_t i = 0; i < order->size(); ++i) {
    const RunningElement& r = (*order)[i];
    ElementRecord e = doc.entities[r.slot].Element();
    // Elements are first turned to the cutting direction, so that the side offset refers to the
    // running direction.
    if (r.reversed) RunBackwards(e);
    if (moves[i].dx != 0.0 || moves[i].dy != 0.0) TranslateEntity(e, moves[i].dx, moves[i].dy);
    if (IsArc(e.kind)) {
      // A positive offset lies to the right of travel. That is outward on a counter-clockwise arc,
      // so the radius grows, and inward on a clockwise one: clockwise radius 5 with offset 2 gives
      // 3.
      const double radius = e.Radius() + (e.kind == EntityKind::ArcCcw ? 1.0 : -1.0) * moves[i].offset;
      // The negated comparison also refuses a NaN radius.
      if (!(radius >= kCollapsedArcRadius)) return Refuse(doc, ElementRefused(ElementCode(doc, r.slot)));
    }
    outline.push_back({e, r.slot, moves[i].offset});
  }
  const std::vector<CompensatedElement> upper = CompensateOutline(*traced, outline, closed, JoinRule::WholeContour);
  // A different element count means an element was lost in compensation; the message then names
  // the first element's code.
  if (upper.size() != outline.size()) return Refuse(doc, ElementRefused(ElementCode(doc, (*order)[0].slot)));
  for (size_t i = 0; i < upper.size(); ++i)
    if (TurnedRound(outline[i].element, upper[i].element))
      return Refuse(doc, ElementRefused(ElementCode(doc, (*order)[i].slot)));

  // Every check has passed, so only from here on is the document changed, starting by clearing the
  // old upper contour.
  ClearUpperContour(doc);
  std::vector<int32_t> codes;
  for (size_t i = 0; i < upper.size(); ++i) {
    const int32_t slot = (*order)[i].slot;
    ElementRecord e = upper[i].element;
    if ((*order)[i].reversed) RunBackwards(e);  // stored the way its lower partner is stored
    RecomputeLineTriple(e);
    doc.inactive[slot] = e;
    // Each upper element keeps the slot, and so the code and label, of its lower partner, which
    // BySlot pairing depends on.
    doc.inactiveLabel[slot] = doc.entities[slot].label;
    codes.push_back(ElementCode(doc, slot));
  }
  // The upper contour is described as one contour whose codes are in cutting order.
  doc.inactiveContours = {codes};
  doc.workpieceHeight = height;
  doc.upperPairing = static_cast<int32_t>(UpperPairing::BySlot);
  // The key is taken after the height and pairing are set. A later change to the lower contour,
  // path 0's points or the taper settings then gives a different key.
  doc.upperSourceKey = UpperSourceKey(doc, UpperPairing::BySlot, 0);
  return true;
}

}  // namespace zantor
