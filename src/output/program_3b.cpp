// Writing blocks from the counted wire position.
#include "output/program_3b.h"

#include <cmath>
#include <optional>

#include "geometry/angles.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Lines of a 3B program end in CR LF; the importer relies on it.
constexpr char kLineEnd[] = "\r\n";

// How far (um) an arc's count may end from the drawn end point. The count runs on the circle through
// the wire about the rounded centre; when that circle's radius is off by a micrometre or so, no count
// ends this near, and the wire first steps to a whole micrometre this near the arc's start whose circle
// fits better. Without the step the miss would also carry into the next tangent arc and pile up.
constexpr double kArcEndMiss = 1.0;

/// Sweep of an arc element from start to end in its direction, in (0, 2 pi]; 2 pi for a full circle.
double ElementSweep(const ElementRecord& arc) {
  if (Distance(arc.Start(), arc.End()) < kFullCircleEndDistance) return kTwoPi;
  const double from = std::atan2(arc.geom[kYs] - arc.geom[kCy], arc.geom[kXs] - arc.geom[kCx]);
  const double to = std::atan2(arc.geom[kYe] - arc.geom[kCy], arc.geom[kXe] - arc.geom[kCx]);
  return NormalizeAngle(arc.kind == EntityKind::ArcCcw ? to - from : from - to);
}

/// An arc block counted from `start` (absolute um) and how far its count ends from the drawn end.
struct PlannedArc {
  MicroPoint start;
  std::optional<ArcChoice> choice;  // none: no count moves the wire
  double miss = 0.0;
};

PlannedArc PlanArc(MicroPoint start, MicroPoint centre, const ElementRecord& arc, double sweep) {
  const Point end = arc.End() * 1000.0;
  const MicroPoint offset = start - centre;
  const Point target = sweep == kTwoPi ? ToMicroDoubles(offset) : end - ToMicroDoubles(centre);
  PlannedArc plan{start, ArcBlock(offset, target, arc.kind == EntityKind::ArcCcw, sweep), 0.0};
  const MicroPoint counted = plan.choice ? centre + plan.choice->end : start;
  plan.miss = Distance(ToMicroDoubles(counted), end);  // a full circle's end is its start
  return plan;
}

/// The best plan from the wire, or from a whole micrometre within kArcEndMiss of the arc's start when
/// the wire's own count misses the end by more than that.
PlannedArc BestArcPlan(MicroPoint wire, MicroPoint centre, const ElementRecord& arc, double sweep) {
  PlannedArc best = PlanArc(wire, centre, arc, sweep);
  if (best.miss <= kArcEndMiss) return best;
  const Point start = arc.Start() * 1000.0;
  const MicroPoint near = RoundToMicrometres(arc.Start());
  for (int64_t dy = -1; dy <= 1; ++dy)
    for (int64_t dx = -1; dx <= 1; ++dx) {
      const MicroPoint candidate = near + MicroPoint{dx, dy};
      if (candidate == wire || Distance(ToMicroDoubles(candidate), start) > kArcEndMiss) continue;
      const PlannedArc plan = PlanArc(candidate, centre, arc, sweep);
      if (plan.miss < best.miss) best = plan;
    }
  return best;
}

}  // namespace

Program3B::Program3B(MicroPoint origin, const SystemSettings& settings)
    : origin_(origin), wire_(origin), settings_(settings) {}

void Program3B::LineTo(Point target) { LineBy(RoundToMicrometres(target) - wire_); }

void Program3B::LineBy(MicroPoint move) {
  if (const auto block = LineBlock(move)) WriteBlock(*block, wire_ + move);
}

void Program3B::Element(const ElementRecord& element) {
  if (!IsArc(element.kind)) {
    if (element.kind == EntityKind::Line) LineTo(element.End());
    return;
  }
  const double radius = element.Radius();
  const MicroPoint centre = RoundToMicrometres(element.Centre());
  const MicroPoint start = wire_ - centre;
  if (radius > settings_.maxArcRadius || radius < settings_.minArcRadius || (start.x == 0 && start.y == 0)) {
    LineTo(element.End());  // the chord
    return;
  }
  const PlannedArc plan = BestArcPlan(wire_, centre, element, ElementSweep(element));
  LineBy(plan.start - wire_);
  if (plan.choice) WriteBlock(plan.choice->block, centre + plan.choice->end);
}

void Program3B::TextLine(const std::string& line) { text_ += line + kLineEnd; }

void Program3B::WriteBlock(const Block3B& block, MicroPoint end) {
  text_ += BlockText(nextNumber_++, block);
  if (endPointComments_) text_ += EndPointComment(ToMillimetres(end - origin_));
  text_ += kLineEnd;
  wire_ = end;
}

}  // namespace zantor
