// The smallest distance between two compact pieces is reached where they meet, at an end point of one
// of them, or at interior points joined by a common normal. A common normal of a segment and an arc
// passes through the centre and is perpendicular to the segment; one of two arcs lies on the line of
// their centres. Every such candidate that lies on both pieces is measured and the smallest taken.
#include "geometry/element_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/angles.h"

namespace zantor {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();


// Sweep of an arc in its running direction, in (0, 2 pi]; start and end at the same point make a circle.
double Sweep(const ElementRecord& arc) {
  const Point c = arc.Centre(), s = arc.Start() - c, e = arc.End() - c;
  if (arc.Start() == arc.End()) return kTwoPi;
  const double turn = std::atan2(Cross(s, e), Dot(s, e));  // from start to end counter-clockwise, (-pi, pi]
  double sweep = arc.kind == EntityKind::ArcCcw ? turn : -turn;
  if (sweep <= 0.0) sweep += kTwoPi;
  return sweep;
}

// True when the direction v from the arc's centre lies within its sweep.
bool InSweep(const ElementRecord& arc, Point v) {
  const Point s = arc.Start() - arc.Centre();
  double turn = std::atan2(Cross(s, v), Dot(s, v));
  if (arc.kind == EntityKind::ArcCw) turn = -turn;
  if (turn < 0.0) turn += kTwoPi;
  return turn <= Sweep(arc);
}

double PointSegmentDistance(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double length2 = Dot(ab, ab);
  const double t = length2 > 0.0 ? std::clamp(Dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  return Distance(p, a + t * ab);
}

double PointArcDistance(Point p, const ElementRecord& arc) {
  const Point v = p - arc.Centre();
  if (!(Length(v) > 0.0) || InSweep(arc, v)) return std::fabs(Length(v) - arc.Radius());
  return std::min(Distance(p, arc.Start()), Distance(p, arc.End()));
}

// Whether the closed segments ab and cd share a point.
bool SegmentsMeet(Point a, Point b, Point c, Point d) {
  const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && PointSegmentDistance(c, a, b) == 0.0) || (d2 == 0 && PointSegmentDistance(d, a, b) == 0.0) ||
         (d3 == 0 && PointSegmentDistance(a, c, d) == 0.0) || (d4 == 0 && PointSegmentDistance(b, c, d) == 0.0);
}

double SegmentArcDistance(const ElementRecord& line, const ElementRecord& arc) {
  const Point a = line.Start(), b = line.End(), c = arc.Centre();
  const double r = arc.Radius();
  double best = std::min({PointArcDistance(a, arc), PointArcDistance(b, arc), PointSegmentDistance(arc.Start(), a, b),
                          PointSegmentDistance(arc.End(), a, b)});
  const Point ab = b - a;
  const double length2 = Dot(ab, ab);
  if (!(length2 > 0.0)) return best;
  // Crossings of the segment with the circle: a + t (b - a), |a + t (b - a) - c| = r.
  const Point ac = a - c;
  const double half = Dot(ac, ab) / length2, q = (Dot(ac, ac) - r * r) / length2;
  const double disc = half * half - q;
  if (disc >= 0.0) {
    for (const double t : {-half - std::sqrt(disc), -half + std::sqrt(disc)})
      if (t >= 0.0 && t <= 1.0 && InSweep(arc, a + t * ab - c)) return 0.0;
  }
  const double t = -half;  // the foot of the centre
  if (t > 0.0 && t < 1.0) {
    const Point foot = a + t * ab, v = foot - c;
    const double d = Length(v);
    if (d > 0.0) {
      const Point u = v * (1.0 / d);
      if (InSweep(arc, u)) best = std::min(best, std::fabs(d - r));
      if (InSweep(arc, u * -1.0)) best = std::min(best, d + r);
    }
  }
  return best;
}

double ArcArcDistance(const ElementRecord& p, const ElementRecord& q) {
  double best = std::min({PointArcDistance(p.Start(), q), PointArcDistance(p.End(), q),
                          PointArcDistance(q.Start(), p), PointArcDistance(q.End(), p)});
  const Point c1 = p.Centre(), c2 = q.Centre();
  const double r1 = p.Radius(), r2 = q.Radius();
  const Point d = c2 - c1;
  const double between = Length(d);
  if (!(between > 0.0)) {
    // Concentric: points at one angle on both sweeps are |r1 - r2| apart; otherwise an end point is nearest.
    if (InSweep(q, p.Start() - c1) || InSweep(q, p.End() - c1) || InSweep(p, q.Start() - c2)) best = std::min(best, std::fabs(r1 - r2));
    return best;
  }
  const Point u = d * (1.0 / between);
  // Crossings of the two circles.
  const double along = (between * between + r1 * r1 - r2 * r2) / (2 * between);
  const double h2 = r1 * r1 - along * along;
  if (h2 >= 0.0) {
    const double h = std::sqrt(h2);
    const Point base = c1 + along * u, normal{-u.y, u.x};
    for (const Point x : {base + h * normal, base - h * normal})
      if (InSweep(p, x - c1) && InSweep(q, x - c2)) return 0.0;
  }
  for (const double s1 : {1.0, -1.0}) {
    if (!InSweep(p, u * s1)) continue;
    const Point x1 = c1 + u * (s1 * r1);
    for (const double s2 : {1.0, -1.0})
      if (InSweep(q, u * s2)) best = std::min(best, Distance(x1, c2 + u * (s2 * r2)));
  }
  return best;
}

}  // namespace

double PointElementDistance(Point p, const ElementRecord& e) {
  if (e.kind == EntityKind::Line) return PointSegmentDistance(p, e.Start(), e.End());
  if (IsArc(e.kind)) return PointArcDistance(p, e);
  return kFar;
}

Box ExactBox(const ElementRecord& e) {
  Box box = Box::Around(e.Start());
  box.Add(e.End());
  if (!IsArc(e.kind)) return box;
  for (const Point axis : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}})
    if (InSweep(e, axis)) box.Add(e.Centre() + axis * e.Radius());
  return box;
}

double ElementDistance(const ElementRecord& a, const ElementRecord& b) {
  const bool aLine = a.kind == EntityKind::Line, bLine = b.kind == EntityKind::Line;
  if (!(aLine || IsArc(a.kind)) || !(bLine || IsArc(b.kind))) return kFar;
  if (aLine && bLine) {
    if (SegmentsMeet(a.Start(), a.End(), b.Start(), b.End())) return 0.0;
    return std::min({PointSegmentDistance(a.Start(), b.Start(), b.End()), PointSegmentDistance(a.End(), b.Start(), b.End()),
                     PointSegmentDistance(b.Start(), a.Start(), a.End()), PointSegmentDistance(b.End(), a.Start(), a.End())});
  }
  if (aLine) return SegmentArcDistance(a, b);
  if (bLine) return SegmentArcDistance(b, a);
  return ArcArcDistance(a, b);
}

}  // namespace zantor
