// Trim and auto-trim. The pieces of an entity are the intervals between consecutive cut points; the
// click chooses one by its distances for a line and by its angle for an arc.
#include "geometry/trim.h"

#include <optional>
#include <vector>

#include "geometry/angles.h"
#include "geometry/cut_points.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/entity_transforms.h"
#include "geometry/merge_overlaps.h"
#include "geometry/primitives.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// An entity whose ends are farther apart than this is open; a cut point this close to an open end is
// that end and cuts nothing.
constexpr double kOpenEntityDistance = 0.01;

bool IsClosedArc(const ElementRecord& e) {
  return IsArc(e.kind) && !(Distance(e.Start(), e.End()) > kOpenEntityDistance);
}

// True when the angle of p lies on the arc piece from `from` to `to` in the arc's running direction,
// with kAngleSlack at both ends.
bool OnArcPiece(const ElementRecord& arc, Point from, Point to, Point p) {
  const Point c = arc.Centre();
  const double sign = arc.kind == EntityKind::ArcCcw ? 1.0 : -1.0;
  const double span = NormalizeAngle(sign * (Angle(c, to) - Angle(c, from)));
  const double offset = NormalizeAngle(sign * (Angle(c, p) - Angle(c, from)));
  return offset < span + kAngleSlack || offset > kTwoPi - kAngleSlack;
}

// The piece holding the click: 0 is [start, T0], k is [T(k-1), Tk], cuts.size() is [T(E-1), end].
// For a line the piece whose ends the click lies most nearly between (the first on ties); for an arc
// the last piece whose sweep holds the click's angle, or -1 when none does.
int32_t PieceAt(const ElementRecord& e, const std::vector<Point>& cuts, Point click) {
  const int32_t count = static_cast<int32_t>(cuts.size());
  auto from = [&](int32_t k) { return k == 0 ? e.Start() : cuts[k - 1]; };
  auto to = [&](int32_t k) { return k == count ? e.End() : cuts[k]; };
  int32_t piece = -1;
  double bestExcess = 0.0;
  for (int32_t k = 0; k <= count; ++k) {
    if (e.kind == EntityKind::Line) {
      const double excess = Distance(from(k), click) + Distance(click, to(k)) - Distance(from(k), to(k));
      if (piece < 0 || excess < bestExcess) piece = k, bestExcess = excess;
    } else if (OnArcPiece(e, from(k), to(k), click)) {
      piece = k;
    }
  }
  return piece;
}

// Moves the ends of the entity in slot and keeps a line's triple in step.
void WriteEnds(Document& doc, int32_t slot, ElementRecord e, Point start, Point end) {
  SetGeomPoint(e, kXs, start);
  SetGeomPoint(e, kXe, end);
  RecomputeLineTriple(e);
  ReplaceGeometry(doc, slot, e);
}

enum class TrimAction { None, Delete, Cut };

// What a trim at a click does to one entity: nothing, delete it, or cut out `piece` of the pieces
// between `cuts`.
struct TrimPlan {
  TrimAction action = TrimAction::None;
  std::vector<Point> cuts;
  int32_t piece = -1;
};

TrimPlan PlanTrim(const Document& doc, int32_t slot, Point click) {
  TrimPlan plan;
  if (!IsKernelSlot(slot) || slot < 1 || !doc.entities[slot].Occupied()) return plan;
  const ElementRecord e = doc.entities[slot].Element();
  std::vector<Point>& cuts = plan.cuts;
  cuts = CollectCutPoints(doc, slot);
  if (Distance(e.Start(), e.End()) > kOpenEntityDistance) {
    if (!cuts.empty() && Distance(cuts.front(), e.Start()) < kOpenEntityDistance) cuts.erase(cuts.begin());
    if (!cuts.empty() && Distance(cuts.back(), e.End()) < kOpenEntityDistance) cuts.pop_back();
  }
  if (cuts.empty() || (cuts.size() == 1 && IsClosedArc(e))) {
    plan.action = TrimAction::Delete;
    return plan;
  }
  plan.piece = PieceAt(e, cuts, click);
  if (plan.piece >= 0) plan.action = TrimAction::Cut;
  return plan;
}

TrimOutcome CutPiece(Document& doc, int32_t slot, const std::vector<Point>& cuts, int32_t piece) {
  const ElementRecord e = doc.entities[slot].Element();
  const int32_t last = static_cast<int32_t>(cuts.size());
  const bool closed = IsClosedArc(e);
  if (piece == 0) {
    WriteEnds(doc, slot, e, cuts.front(), closed ? cuts.back() : e.End());
    return TrimOutcome::Shortened;
  }
  if (piece == last) {
    WriteEnds(doc, slot, e, closed ? cuts.front() : e.Start(), cuts.back());
    return TrimOutcome::Shortened;
  }
  if (closed) {  // the arc now runs the long way round from one cut to the other
    WriteEnds(doc, slot, e, cuts[piece], cuts[piece - 1]);
    return TrimOutcome::Shortened;
  }
  // The far piece is stored first, so a full table leaves the entity whole.
  const bool clockwise = e.kind == EntityKind::ArcCw;
  ElementRecord far = e;
  if (clockwise) SetGeomPoint(far, kXe, cuts[piece - 1]);
  else SetGeomPoint(far, kXs, cuts[piece]);
  RecomputeLineTriple(far);
  if (AppendElement(doc, far) < 0) return TrimOutcome::Refused;
  if (clockwise) WriteEnds(doc, slot, e, cuts[piece], e.End());
  else WriteEnds(doc, slot, e, e.Start(), cuts[piece - 1]);
  return TrimOutcome::Split;
}

TrimOutcome TrimPiece(Document& doc, int32_t slot, Point click) {
  const TrimPlan plan = PlanTrim(doc, slot, click);
  switch (plan.action) {
    case TrimAction::None: return TrimOutcome::Refused;
    case TrimAction::Delete: {
      const int32_t slots[] = {slot};
      DeleteEntities(doc, slots);
      return TrimOutcome::Deleted;
    }
    case TrimAction::Cut: break;
  }
  return CutPiece(doc, slot, plan.cuts, plan.piece);
}

}  // namespace

TrimOutcome Trim(Document& doc, int32_t slot, Point click) {
  const TrimOutcome outcome = TrimPiece(doc, slot, click);
  if (outcome != TrimOutcome::Refused) FinishEdit(doc);
  return outcome;
}

std::optional<ElementRecord> TrimmedPiece(const Document& doc, int32_t slot, Point click) {
  const TrimPlan plan = PlanTrim(doc, slot, click);
  if (plan.action == TrimAction::None) return std::nullopt;
  ElementRecord e = doc.entities[slot].Element();
  if (plan.action == TrimAction::Delete) return e;
  const std::vector<Point>& cuts = plan.cuts;
  const int32_t last = static_cast<int32_t>(cuts.size());
  const bool endPiece = plan.piece == 0 || plan.piece == last;
  Point from = plan.piece == 0 ? e.Start() : cuts[plan.piece - 1];
  Point to = plan.piece == last ? e.End() : cuts[plan.piece];
  if (endPiece && IsClosedArc(e)) from = cuts.back(), to = cuts.front();  // the piece across the arc's ends
  SetGeomPoint(e, kXs, from);
  SetGeomPoint(e, kXe, to);
  RecomputeLineTriple(e);
  return e;
}

int32_t AutoTrim(Document& doc) {
  std::vector<int32_t> dangling;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& record = doc.entities[slot];
    if (!record.Occupied()) continue;
    if (IsArc(record.kind) && !(Distance(record.Start(), record.End()) > kSamePointDistance)) continue;
    const std::vector<Point> cuts = CollectCutPoints(doc, slot);
    if (cuts.size() < 2) dangling.push_back(slot);
    else WriteEnds(doc, slot, record.Element(), cuts.front(), cuts.back());
  }
  DeleteEntities(doc, dangling);
  MergeOverlaps(doc);
  FinishEdit(doc);
  return static_cast<int32_t>(dangling.size());
}

}  // namespace zantor
