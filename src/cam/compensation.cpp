#include "cam/compensation.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/cam_tolerances.h"
#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/intersections.h"
#include "geometry/offset_element.h"
#include "geometry/running_direction.h"

namespace zantor {
namespace {

// An offset element with what joining it needs from before the offset.
struct Offset {
  ElementRecord e;
  int32_t slot;
  double offset;
  Point corner;  // the outline point where this element ended before offsetting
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

// Connection from u's end P to v's start Q: an arc about the outline's corner when both ends lie on the
// circle of u's offset (counter-clockwise when it continues u smoothly), otherwise, or with joinByLine, a
// line. None when P and Q are within kJoinGap; v then starts at P.
std::optional<ElementRecord> Connection(const Offset& u, Offset& v, bool joinByLine) {
  const Point p = u.e.End(), q = v.e.Start();
  if (Distance(p, q) <= kJoinGap) {
    SetStart(v.e, p);
    return std::nullopt;
  }
  const Point c = u.corner;
  const double r = std::fabs(u.offset);
  const bool onCircle = r > 0.0 && std::fabs(Distance(p, c) - r) < kConnectionArcRadialSlack &&
                        std::fabs(Distance(q, c) - r) < kConnectionArcRadialSlack;
  if (joinByLine || !onCircle) return LineElement(p, q);
  const double tangent = NormalizeAngle(Angle(c, p) + std::numbers::pi / 2);
  const double turn = std::fabs(RunningDirectionAt(u.e, u.e.End()) - tangent);
  const bool smooth = (turn < kSmoothJoinAngle || std::fabs(kTwoPi - turn) < kSmoothJoinAngle) &&
                      std::fabs(u.e.End().x - p.x) + std::fabs(u.e.End().y - p.y) < kSmoothJoinManhattan;
  return ElementRecord{smooth ? EntityKind::ArcCcw : EntityKind::ArcCw, {c.x, c.y, r, p.x, p.y, q.x, q.y}};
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

// Joins u's end to v's start. Returns the connection element to put between them, if any.
std::optional<ElementRecord> Join(Offset& u, Offset& v, JoinRule rule, bool joinByLine) {
  const Point p = u.e.End();
  if (SquaredDistance(p, v.e.Start()) < kJoinGap * kJoinGap) return std::nullopt;
  const Intersection crossing = Crossings(u.e, v.e);
  if (crossing.count == 0) {
    if (u.e.kind == EntityKind::Line && v.e.kind == EntityKind::Line) {  // parallel lines
      SetStart(v.e, p);
      return std::nullopt;
    }
    if (rule == JoinRule::WholeContour) return std::nullopt;
    return Connection(u, v, joinByLine);
  }
  const auto& [first, second] = crossing.points;
  Point joint = SquaredDistance(p, first) < SquaredDistance(p, second) ? first : second;
  if (rule == JoinRule::Generation && crossing.count == 2 && IsArc(u.e.kind) && IsArc(v.e.kind)) {
    const Point other = joint == first ? second : first;
    if (PointOnEntity(u.e, other) && PointOnEntity(v.e, other)) joint = other;
  }
  SetEnd(u.e, joint);
  SetStart(v.e, joint);
  return std::nullopt;
}

}  // namespace

std::vector<CompensatedElement> CompensateOutline(Document& doc, const std::vector<OutlineElement>& outline,
                                                  bool closed, JoinRule rule) {
  std::vector<Offset> offsets;
  offsets.reserve(outline.size());
  for (const OutlineElement& source : outline) {
    Offset o{source.element, source.slot, source.offset, source.element.End()};
    const double radius = OffsetElement(o.e, source.offset);
    if (IsArc(o.e.kind) && !(radius >= kCollapsedArcRadius)) {
      ShowArcTooSmall(doc);
      continue;
    }
    offsets.push_back(o);
  }
  doc.connections.clear();
  std::vector<CompensatedElement> result;
  if (offsets.empty()) return result;
  const size_t n = offsets.size();
  const bool joinByLine = doc.settings.joinByLine != 0;
  std::vector<size_t> connectedAfter;  // element i is followed by doc.connections[k] for connectedAfter[k] == i
  auto join = [&](size_t i, size_t j) {
    if (auto connection = Join(offsets[i], offsets[j], rule, joinByLine)) {
      connectedAfter.push_back(i);
      doc.connections.push_back(*connection);
    }
  };
  for (size_t i = 0; i + 1 < n; ++i) join(i, i + 1);
  if (closed && n > 1) join(n - 1, 0);
  result.reserve(n + doc.connections.size());
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    RecomputeLineTriple(offsets[i].e);
    result.push_back({offsets[i].e, offsets[i].slot});
    for (; k < connectedAfter.size() && connectedAfter[k] == i; ++k) result.push_back({doc.connections[k], 0});
  }
  return result;
}

}  // namespace zantor
