// Point-on-entity test, lengths and boxes of lines and arcs. Arc angles are direction angles of the
// start, end and test points seen from the centre.
#include "geometry/entity_measures.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

constexpr int kArcBoxSamples = 9;

// The angle where an arc's sweep begins when it is walked counter-clockwise: the start of a
// counter-clockwise arc, the end of a clockwise one.
double CounterClockwiseFrom(const ElementRecord& arc) {
  return Angle(arc.Centre(), arc.kind == EntityKind::ArcCcw ? arc.Start() : arc.End());
}

bool PointOnSegment(const ElementRecord& line, Point p) {
  const Point s = line.Start();
  const Point e = line.End();
  return std::fabs(Distance(p, s) + Distance(p, e) - Distance(s, e)) < kPointOnSegmentSlack;
}

bool PointOnArc(const ElementRecord& arc, Point p) {
  const double r = arc.Radius();
  if (!(std::fabs(r - Distance(arc.Centre(), p)) < r * kArcRadialBand)) return false;
  const double from = CounterClockwiseFrom(arc);
  const double to = Angle(arc.Centre(), arc.kind == EntityKind::ArcCcw ? arc.End() : arc.Start());
  const double span = NormalizeAngle(to - from);
  if (span < kAngleSlack || span > kTwoPi - kAngleSlack) return true;  // ends coincide: a full circle
  const double offset = NormalizeAngle(Angle(arc.Centre(), p) - from);
  return offset < span + kAngleSlack || offset > kTwoPi - kAngleSlack;
}

}  // namespace

double ArcSweep(const ElementRecord& arc) {
  if (!IsArc(arc.kind)) return 0.0;
  const double as = Angle(arc.Centre(), arc.Start());
  const double ae = Angle(arc.Centre(), arc.End());
  if (arc.kind == EntityKind::ArcCcw) return as < ae ? ae - as : ae + kTwoPi - as;
  return as > ae ? as - ae : as + kTwoPi - ae;
}

double SignedArea(std::span<const ElementRecord> chain) {
  double twice = 0.0;
  for (const ElementRecord& e : chain) {
    if (e.kind == EntityKind::Empty) continue;
    const Point s = e.Start();
    const Point t = e.End();
    twice += s.x * t.y - t.x * s.y;
    if (!IsArc(e.kind)) continue;
    // The circular segment between the arc and its chord: r^2 (theta - sin theta), theta signed.
    const double sweep = (e.kind == EntityKind::ArcCcw ? 1.0 : -1.0) * ArcSweep(e);
    twice += e.Radius() * e.Radius() * (sweep - std::sin(sweep));
  }
  return twice / 2.0;
}

bool PointOnEntity(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) return PointOnSegment(e, p);
  if (IsArc(e.kind)) return PointOnArc(e, p);
  return false;
}

bool PointOnEntity(const Document& doc, Point p, int32_t slot) {
  return IsKernelSlot(slot) && PointOnEntity(doc.entities[slot].Element(), p);
}

double EntityLength(const ElementRecord& e) {
  if (e.kind == EntityKind::Line) return Distance(e.Start(), e.End());
  if (IsArc(e.kind)) return e.Radius() * ArcSweep(e);
  return 0.0;
}

double EntityLength(const Document& doc, int32_t slot) {
  return IsKernelSlot(slot) ? EntityLength(doc.entities[slot].Element()) : 0.0;
}

Box EntityBox(const ElementRecord& e) {
  Box box = Box::Around(e.Start());
  if (e.kind == EntityKind::Line) box.Add(e.End());
  if (!IsArc(e.kind)) return box;
  const double from = CounterClockwiseFrom(e);
  const double step = ArcSweep(e) / (kArcBoxSamples - 1);
  const Point c = e.Centre();
  const double r = e.Radius();
  for (int k = 0; k < kArcBoxSamples; ++k) {
    const double a = from + step * k;
    box.Add({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return box;
}

Box EntityBox(const Document& doc, int32_t slot) {
  if (slot < 0 || slot >= kEntitySlots) return {};
  return EntityBox(doc.entities[slot].Element());
}

Box SlackBox(const ElementRecord& e) {
  if (IsArc(e.kind)) {
    const double r = std::fabs(e.Radius());
    const Point c = e.Centre();
    return Box{c.x - r, c.y - r, c.x + r, c.y + r}.Widened(2.0 * r * kArcRadialBand);
  }
  Box box = Box::Around(e.Start());
  box.Add(e.End());
  return box.Widened(kPointOnSegmentSlack);
}

}  // namespace zantor
