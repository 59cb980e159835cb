// Overlap merging works on ordered pairs (i, j): the second entity of a pair is the one deleted or
// absorbed, so the pair (j, i) covers the opposite case. Deleted slots are emptied at once and the
// table is compacted at the end.
#include "geometry/merge_overlaps.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/angles.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kLargeDrawingSlot = 100;
// Direction angles of two lines agree (or are opposite) within this.
constexpr double kMergeDirectionTolerance = 0.001;
// Normalised triples differing by less than this (summed) describe the same line.
constexpr double kCollinearTolerance = 0.01;
// Slack of the position comparisons along a line.
constexpr double kMergePositionSlack = 0.001;
// Centres and radii differing by less than this (summed) describe the same circle; arc ends closer
// than this are the same ends.
constexpr double kSameCircleTolerance = 0.01;
// Slack of the sweep comparisons, in radians (an arc length of r/1e8).
constexpr double kSweepSlack = 1e-8;

struct Span {
  double from = 0.0;
  double to = 0.0;
};

double Difference(double a, double b) { return std::fabs(a - b); }

LineTriple UnitTriple(const EntityRecord& e) {
  const LineTriple t = LineThrough(e.Start(), e.End());
  const double n = std::hypot(t.a, t.b);
  return {t.a / n, t.b / n, t.c / n};
}

// Positions of a line's ends along the axis the line spans more, increasing in the running direction.
Span Along(const EntityRecord& e, bool alongX, double sign) {
  return alongX ? Span{sign * e.Start().x, sign * e.End().x} : Span{sign * e.Start().y, sign * e.End().y};
}

// Runs the line pair (i, j); true when j was deleted.
bool MergeLines(Document& doc, int32_t i, int32_t j) {
  EntityRecord& a = doc.entities[i];
  EntityRecord& b = doc.entities[j];
  const double directionA = Angle(a.Start(), a.End());
  if (Difference(Difference(directionA, Angle(b.Start(), b.End())), std::numbers::pi) < kMergeDirectionTolerance)
    ReverseEntity(doc, j);
  const double turn = Difference(directionA, Angle(b.Start(), b.End()));
  if (!(turn < kMergeDirectionTolerance || turn > kTwoPi - kMergeDirectionTolerance)) return false;
  RecomputeLineTriple(doc, i);
  RecomputeLineTriple(doc, j);
  const LineTriple ta = UnitTriple(a), tb = UnitTriple(b);
  if (!(Difference(ta.a, tb.a) + Difference(ta.b, tb.b) + Difference(ta.c, tb.c) < kCollinearTolerance)) return false;

  const Point run = a.End() - a.Start();
  const bool alongX = std::fabs(run.x) >= std::fabs(run.y);
  const double sign = (alongX ? run.x : run.y) < 0 ? -1.0 : 1.0;
  const Span sa = Along(a, alongX, sign), sb = Along(b, alongX, sign);
  const bool startInside = sb.from > sa.from - kMergePositionSlack && sb.from < sa.to + kMergePositionSlack;
  const bool endInside = sb.to > sa.from - kMergePositionSlack && sb.to < sa.to + kMergePositionSlack;
  if (startInside && endInside) {
    EraseEntity(doc, j);
    return true;
  }
  // Partial overlap: more than the slack of b lies on a, the rest beyond one of a's ends.
  if (startInside && sb.from < sa.to - kMergePositionSlack) {
    SetGeomPoint(a, kXe, b.End());
  } else if (endInside && sb.to > sa.from + kMergePositionSlack) {
    SetGeomPoint(a, kXs, b.Start());
  } else {
    return false;
  }
  RecomputeLineTriple(doc, i);
  EraseEntity(doc, j);
  return true;
}

bool SameEnds(Point s1, Point e1, Point s2, Point e2) {
  return Distance(s1, s2) < kSameCircleTolerance && Distance(e1, e2) < kSameCircleTolerance;
}

// Counter-clockwise sweep of an arc: start angle and swept angle (a full turn for a closed arc).
Span CounterClockwiseSweep(const EntityRecord& e) {
  const Point from = e.kind == EntityKind::ArcCcw ? e.Start() : e.End();
  return {Angle(e.Centre(), from), ArcSweep(e.Element())};
}

// Angle of `angle` counter-clockwise from the sweep's start, in [0, 2*pi); a hair before the start
// counts as the start.
double OffsetIn(const Span& sweep, double angle) {
  const double offset = NormalizeAngle(angle - sweep.from);
  return offset > kTwoPi - kSweepSlack ? 0.0 : offset;
}

bool StrictlyInside(const Span& sweep, double offset) {
  return offset > kSweepSlack && offset < sweep.to - kSweepSlack;
}

void SetArcPoint(EntityRecord& e, int index, double angle) {
  SetGeomPoint(e, index, e.Centre() + e.Radius() * Point{std::cos(angle), std::sin(angle)});
}

// Makes a counter-clockwise arc the whole circle, starting where it starts.
void CloseArc(EntityRecord& e) {
  SetGeomPoint(e, kXe, e.Start());
}

// Runs the arc pair (i, j); true when j was deleted.
bool MergeArcs(Document& doc, int32_t i, int32_t j) {
  EntityRecord& a = doc.entities[i];
  EntityRecord& b = doc.entities[j];
  if (!(Difference(a.geom[kCx], b.geom[kCx]) + Difference(a.geom[kCy], b.geom[kCy]) +
            Difference(a.geom[kR], b.geom[kR]) < kSameCircleTolerance))
    return false;
  const bool sameSweep = (a.kind == b.kind && SameEnds(a.Start(), a.End(), b.Start(), b.End())) ||
                         (a.kind != b.kind && SameEnds(a.Start(), a.End(), b.End(), b.Start()));
  if (!sameSweep) {
    if (a.kind == EntityKind::ArcCw) ReverseEntity(doc, i);
    if (b.kind == EntityKind::ArcCw) ReverseEntity(doc, j);
    const Span sa = CounterClockwiseSweep(a), sb = CounterClockwiseSweep(b);
    if (sb.to >= kTwoPi && sa.to < kTwoPi) return false;  // the circle absorbs the arc in pair (j, i)
    const double startOffset = OffsetIn(sa, sb.from);
    const double endOffset = OffsetIn(sa, sb.from + sb.to);
    const bool contained = startOffset + sb.to < sa.to + kSweepSlack;
    if (!contained) {
      if (StrictlyInside(sa, startOffset)) {  // b runs on past a's end
        if (startOffset + sb.to > kTwoPi - kSweepSlack) CloseArc(a);
        else SetArcPoint(a, kXe, sb.from + sb.to);
      } else if (StrictlyInside(sa, endOffset)) {  // b begins before a's start
        if (sb.to + sa.to - endOffset > kTwoPi - kSweepSlack) CloseArc(a);
        else SetArcPoint(a, kXs, sb.from);
      } else {
        return false;
      }
    }
  }
  EraseEntity(doc, j);
  return true;
}

}  // namespace

void MergeOverlaps(Document& doc) {
  if (doc.entities[kLargeDrawingSlot].Occupied() || doc.programImportShown) return;
  int32_t last = 0;
  while (last + 1 <= kScanTopSlot && doc.entities[last + 1].Occupied()) ++last;
  bool changed = false;
  for (int32_t i = 1; i <= last; ++i) {
    for (int32_t j = 1; j <= last && doc.entities[i].Occupied(); ++j) {
      const EntityKind ki = doc.entities[i].kind, kj = doc.entities[j].kind;
      if (i == j || kj == EntityKind::Empty) continue;
      if (ki == EntityKind::Line && kj == EntityKind::Line) changed |= MergeLines(doc, i, j);
      else if (IsArc(ki) && IsArc(kj)) changed |= MergeArcs(doc, i, j);
    }
  }
  if (!changed) return;
  CompactEntities(doc);
  if (doc.refreshCrossPoints) doc.crossPointsStale = true;
}

}  // namespace zantor
