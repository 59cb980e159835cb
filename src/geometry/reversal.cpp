// Reversal of an entity's running direction and the choice of an arc's shorter sweep.
#include "geometry/reversal.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/angles.h"
#include "geometry/primitives.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Runs an element operation on a copy of the slot and writes kind and geometry back.
template <typename Operation>
bool OnSlot(Document& doc, int32_t slot, Operation operation) {
  // A slot outside the kernel range gives false and leaves the table untouched.
  if (!IsKernelSlot(slot)) return false;
  EntityRecord& record = doc.entities[slot];
  ElementRecord e = record.Element();
  const bool done = operation(e);
  // Kind is written back as well, because reversing or choosing a sweep changes it.
  record.kind = e.kind;
  record.geom = e.geom;
  return done;
}

EntityKind Opposite(EntityKind kind) {
  if (kind == EntityKind::ArcCcw) return EntityKind::ArcCw;
  if (kind == EntityKind::ArcCw) return EntityKind::ArcCcw;
  return kind;
}

}  // namespace

bool ReverseEntity(ElementRecord& e) {
  const Point s = e.Start();
  const Point end = e.End();
  // Ends whose coordinate differences sum to less than the tolerance count as closed: swapping
  // them would only flip the kind and reverse a full circle.
  if (std::fabs(s.x - end.x) + std::fabs(s.y - end.y) < kClosedEntityTolerance) return true;
  std::swap(e.geom[kXs], e.geom[kXe]);
  std::swap(e.geom[kYs], e.geom[kYe]);
  // Centre and radius stay, so the arc covers the same points in the other direction.
  e.kind = Opposite(e.kind);
  return true;
}

bool ReverseEntity(Document& doc, int32_t slot) {
  return OnSlot(doc, slot, [](ElementRecord& e) { return ReverseEntity(e); });
}

bool SetMinorArcDirection(ElementRecord& e) {
  if (!IsArc(e.kind)) return false;
  const double as = Angle(e.Centre(), e.Start());
  const double ae = Angle(e.Centre(), e.End());
  if (std::fabs(ae - as) < kAngleSlack) return false;
  // E.g. start angle 0.5 and end 4.0: the counter-clockwise sweep is 3.5, more than pi, so the arc
  // turns clockwise. Start 4.0 and end 0.5 gives counter-clockwise.
  const bool counterClockwiseIsLong = ae > as ? ae - as > std::numbers::pi : as - ae <= std::numbers::pi;
  e.kind = counterClockwiseIsLong ? EntityKind::ArcCw : EntityKind::ArcCcw;
  return true;
}

bool SetMinorArcDirection(Document& doc, int32_t slot) {
  return OnSlot(doc, slot, [](ElementRecord& e) { return SetMinorArcDirection(e); });
}

}  // namespace zantor
