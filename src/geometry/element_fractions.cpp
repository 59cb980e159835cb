/*
 * Positions on a line or arc are measured from its start in its running direction. A line is
 * interpolated linearly, and an arc turns its start angle with sign +1 counter-clockwise, -1
 * clockwise. PieceBetween takes PointAtFraction at two fractions and rebuilds the line triple,
 * turning the arc the other way when the fractions run backwards.
 */
#include "geometry/element_fractions.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"

namespace zantor {
namespace {

double Turn(const ElementRecord& e) { return e.kind == EntityKind::ArcCw ? -1.0 : 1.0; }

Point OnCircle(const ElementRecord& e, double angle) {
  return {e.geom[kCx] + e.geom[kR] * std::cos(angle), e.geom[kCy] + e.geom[kR] * std::sin(angle)};
}

}  // namespace

Point PointAtLength(const ElementRecord& e, double l) {
  if (e.kind == EntityKind::Line) {
    const double length = Distance(e.Start(), e.End());
    if (!(length > 0.0)) return e.Start();
    return e.Start() + (e.End() - e.Start()) * (l / length);
  }
  // An arc turns l / r radians. For example, r 2 and l 3.14 turn about 1.57 from the start angle.
  return OnCircle(e, Angle(e.Centre(), e.Start()) + Turn(e) * l / e.geom[kR]);
}

Point PointAtFraction(const ElementRecord& e, double f) {
  // Fractions 0 and 1 return the stored end points exactly, free of the rounding in the angle
  // formula.
  if (f == 0.0) return e.Start();
  if (f == 1.0) return e.End();
  if (e.kind == EntityKind::Line) return e.Start() + (e.End() - e.Start()) * f;
  return OnCircle(e, Angle(e.Centre(), e.Start()) + Turn(e) * f * ArcSweep(e));
}

double FractionOf(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) {
    const Point d = e.End() - e.Start();
    const double squared = Dot(d, d);
    // A zero-length line puts every point at fraction 0.
    return squared > 0.0 ? Dot(p - e.Start(), d) / squared : 0.0;
  }
  const double turned = NormalizeAngle(Turn(e) * (Angle(e.Centre(), p) - Angle(e.Centre(), e.Start())));
  const double sweep = ArcSweep(e);
  // A point just before the start of an arc (not a full circle) is at its start, not near 2 pi.
  if (turned > sweep && kTwoPi - turned < turned - sweep) return 0.0;
  return turned / sweep;
}

ElementRecord PieceBetween(const ElementRecord& e, double from, double to) {
  ElementRecord piece = e;
  const Point start = PointAtFraction(e, from), end = PointAtFraction(e, to);
  piece.geom[kXs] = start.x;
  piece.geom[kYs] = start.y;
  piece.geom[kXe] = end.x;
  piece.geom[kYe] = end.y;
  if (IsArc(e.kind) && to < from) piece.kind = e.kind == EntityKind::ArcCcw ? EntityKind::ArcCw : EntityKind::ArcCcw;
  RecomputeLineTriple(piece);
  return piece;
}

}  // namespace zantor
