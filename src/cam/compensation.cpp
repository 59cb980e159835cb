#include "cam/compensation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include "geometry/cam_tolerances.h"
#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/intersections.h"
#include "geometry/offset_element.h"
#include "geometry/running_direction.h"

namespace zantor {
namespace {

// An offset element with what joining it needs from before the offset: its pure offset (ends not yet
// moved by a join) and the connection elements that follow it.
struct Offset {
  ElementRecord e;
  ElementRecord pure;
  int32_t slot;
  double offset;
  Point corner;  // the outline point where this element ended before offsetting
  std::vector<ElementRecord> connections;
};

void ShowArcTooSmall(Document& doc) {
  if (doc.arcTooSmallShown) return;
  doc.arcTooSmallShown = true;
  doc.ui->MessageBox("提示", "无法加工!");
}

void SetStart(ElementRecord& e, Point p) {
  e.geom[kXs] = p.x;
  e.geom[kYs] = p.y;
}

void SetEnd(ElementRecord& e, Point p) {
  e.geom[kXe] = p.x;
  e.geom[kYe] = p.y;
}

Point UnitAt(double angle) { return {std::cos(angle), std::sin(angle)}; }

// The lines from P to Q along the tangents of the circle about c through both, each turning at most a
// quarter turn: a polygon round the connection arc, so that no point of it comes nearer to c than the arc.
std::vector<ElementRecord> TangentLines(Point c, Point p, Point q, bool counterClockwise) {
  const double r = Distance(p, c);
  double sweep = NormalizeAngle(Angle(c, q) - Angle(c, p));
  if (!counterClockwise) sweep = NormalizeAngle(-sweep);
  const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 2))));
  const double half = sweep / (2 * pieces), sign = counterClockwise ? 1.0 : -1.0;
  std::vector<ElementRecord> lines;
  Point from = p;
  for (int k = 0; k < pieces; ++k) {
    const Point vertex = c + UnitAt(Angle(c, p) + sign * half * (2 * k + 1)) * (r / std::cos(half));
    lines.push_back(LineElement(from, vertex));
    from = vertex;
  }
  lines.push_back(LineElement(from, q));
  return lines;
}

// Connection from u's end P to v's start Q: an arc about the outline's corner when both ends lie on the
// circle of u's offset (counter-clockwise when it continues u smoothly), or with joinByLine the tangent
// lines round that arc; a line when the ends are not on that circle. None when P and Q are within
// kJoinGap; v then starts at P.
std::vector<ElementRecord> Connection(const Offset& u, Offset& v, bool joinByLine) {
  const Point p = u.e.End(), q = v.e.Start();
  if (Distance(p, q) <= kJoinGap) {
    SetStart(v.e, p);
    return {};
  }
  const Point c = u.corner;
  const double r = std::fabs(u.offset);
  const bool onCircle = r > 0.0 && std::fabs(Distance(p, c) - r) < kConnectionArcRadialSlack &&
                        std::fabs(Distance(q, c) - r) < kConnectionArcRadialSlack;
  if (!onCircle) return {LineElement(p, q)};
  const double tangent = NormalizeAngle(Angle(c, p) + std::numbers::pi / 2);
  const double turn = std::fabs(RunningDirectionAt(u.e, u.e.End()) - tangent);
  const bool smooth = (turn < kSmoothJoinAngle || std::fabs(kTwoPi - turn) < kSmoothJoinAngle) &&
                      std::fabs(u.e.End().x - p.x) + std::fabs(u.e.End().y - p.y) < kSmoothJoinManhattan;
  if (joinByLine) return TangentLines(c, p, q, smooth);
  return {ElementRecord{smooth ? EntityKind::ArcCcw : EntityKind::ArcCw, {c.x, c.y, r, p.x, p.y, q.x, q.y}}};
}

// Crossings of the supporting lines and circles of u and v, as the join needs them.
Intersection Crossings(const ElementRecord& u, const ElementRecord& v) {
  const bool uLine = u.kind == EntityKind::Line, vLine = v.kind == EntityKind::Line;
  if (uLine && vLine) return IntersectEntities(u, v);
  if (uLine) return IntersectLineCircle(LineTripleOf(u), CircleTripleOf(v));
  if (vLine) return IntersectLineCircle(LineTripleOf(v), CircleTripleOf(u));
  return IntersectCircles(CircleTripleOf(u), CircleTripleOf(v));
}

double SquaredDistance(Point a, Point b) { return Dot(a - b, a - b); }

// Joins u's end to v's start from u's pure end and v's pure start; u keeps the connection elements to
// put between them.
void Join(Offset& u, Offset& v, JoinRule rule, bool joinByLine) {
  SetEnd(u.e, u.pure.End());
  SetStart(v.e, v.pure.Start());
  u.connections.clear();
  const Point p = u.e.End();
  if (SquaredDistance(p, v.e.Start()) < kJoinGap * kJoinGap) return;
  const Intersection crossing = Crossings(u.e, v.e);
  if (crossing.count == 0) {
    if (u.e.kind == EntityKind::Line && v.e.kind == EntityKind::Line) {  // parallel lines
      SetStart(v.e, p);
      return;
    }
    if (rule == JoinRule::Generation) u.connections = Connection(u, v, joinByLine);
    return;
  }
  const auto& [first, second] = crossing.points;
  Point joint = SquaredDistance(p, first) < SquaredDistance(p, second) ? first : second;
  if (rule == JoinRule::Generation && crossing.count == 2 && IsArc(u.e.kind) && IsArc(v.e.kind)) {
    const Point other = joint == first ? second : first;
    if (PointOnEntity(u.e, other) && PointOnEntity(v.e, other)) joint = other;
  }
  SetEnd(u.e, joint);
  SetStart(v.e, joint);
}

// Turn from a to b about c, counter-clockwise positive, in (-pi, pi].
double TurnAbout(Point c, Point a, Point b) { return std::atan2(Cross(a - c, b - c), Dot(a - c, b - c)); }

// True when the joined element has collapsed or runs against its pure offset: a line whose ends have
// passed each other, an arc whose ends have moved past each other round its sweep.
bool Reversed(const Offset& o) {
  const ElementRecord& e = o.e;
  const ElementRecord& pure = o.pure;
  if (e.kind == EntityKind::Line) {
    const Point along = pure.End() - pure.Start();
    const double length = Length(along);
    return !(length > 0.0) || !(Dot(e.End() - e.Start(), along) / length > kCollapsedElement);
  }
  const double sense = e.kind == EntityKind::ArcCcw ? 1.0 : -1.0;
  const Point c = e.Centre();
  const double startMoved = sense * TurnAbout(c, pure.Start(), e.Start());
  const double endMoved = sense * TurnAbout(c, pure.End(), e.End());
  return !((ArcSweep(pure) - startMoved + endMoved) * std::fabs(e.Radius()) > kCollapsedElement);
}

// Joins the offsets in order, dropping each element that a join leaves collapsed or reversed and
// joining its neighbours again. A closed outline is joined round from its last element to its first.
std::vector<Offset> JoinAll(std::vector<Offset> offsets, bool closed, JoinRule rule, bool joinByLine) {
  std::vector<Offset> kept;
  kept.reserve(offsets.size());
  for (Offset& next : offsets) {
    while (!kept.empty()) {
      Join(kept.back(), next, rule, joinByLine);
      // The first element of a closed outline is judged once its start is joined round.
      if ((closed && kept.size() == 1) || !Reversed(kept.back())) break;
      kept.pop_back();
    }
    kept.push_back(std::move(next));
  }
  if (!kept.empty() && !closed && Reversed(kept.back())) kept.pop_back();
  if (!closed) return kept;
  // Round the closing joint: the last element or the first may give way; the first element's start is
  // then the joint with its new last neighbour.
  size_t first = 0;
  while (kept.size() - first > 1) {
    Join(kept.back(), kept[first], rule, joinByLine);
    if (Reversed(kept.back())) {
      kept.pop_back();
      continue;
    }
    if (!Reversed(kept[first])) break;
    ++first;
  }
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
  if (kept.size() == 1 && Reversed(kept.front())) kept.clear();
  return kept;
}

}  // namespace

std::vector<CompensatedElement> CompensateOutline(Document& doc, const std::vector<OutlineElement>& outline,
                                                  bool closed, JoinRule rule) {
  std::vector<Offset> offsets;
  offsets.reserve(outline.size());
  for (const OutlineElement& source : outline) {
    Offset o{source.element, {}, source.slot, source.offset, source.element.End(), {}};
    const double radius = OffsetElement(o.e, source.offset);
    if (IsArc(o.e.kind) && !(radius >= kCollapsedArcRadius)) ShowArcTooSmall(doc);
    if (IsArc(o.e.kind) && !(radius > kCollapsedElement)) continue;  // shrunk to its centre or beyond
    o.pure = o.e;
    offsets.push_back(std::move(o));
  }
  doc.connections.clear();
  std::vector<CompensatedElement> result;
  if (offsets.empty()) return result;
  const std::vector<Offset> joined = JoinAll(std::move(offsets), closed, rule, doc.settings.joinByLine != 0);
  if (joined.empty()) {
    ShowArcTooSmall(doc);
    return result;
  }
  for (size_t i = 0; i < joined.size(); ++i) {
    ElementRecord e = joined[i].e;
    RecomputeLineTriple(e);
    const double clearance = std::fabs(joined[i].offset);
    result.push_back({e, joined[i].slot, clearance});
    const double next = std::fabs(joined[(i + 1) % joined.size()].offset);
    for (const ElementRecord& connection : joined[i].connections) {
      result.push_back({connection, 0, std::min(clearance, next)});
      doc.connections.push_back(connection);
    }
  }
  return result;
}

}  // namespace zantor
