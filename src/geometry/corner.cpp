/*
 * Finds, orients and writes back the two entities that meet at a fillet or chamfer corner.
 * PickCorner turns a click into two touching slots. OrientCorner copies their elements and turns
 * the copies so that `into` ends and `outOf` starts at the shared point. MeetTangentially tests
 * those copies. StoreCorner writes the copies back, so the entity table stays unchanged until it
 * is called.
 */
#include "geometry/corner.h"

#include <cmath>
#include <utility>

#include "geometry/cam_tolerances.h"
#include "geometry/contour_tracing.h"
#include "geometry/angles.h"
#include "geometry/element_store.h"
#include "geometry/entity_transforms.h"
#include "geometry/reversal.h"
#include "geometry/running_direction.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Initial best distance of the corner pick: end points farther from the click are never picked.
constexpr double kCornerPickReach = 9999.0;

double NearestEndDistance(const EntityRecord& e, Point click) {
  return std::min(Distance(click, e.Start()), Distance(click, e.End()));
}

}  // namespace

std::optional<CornerPick> PickCorner(const Document& doc, Point click) {
  CornerPick pick;
  double best = kCornerPickReach;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    const double d = NearestEndDistance(e, click);
    // The strict comparison keeps the lower slot when two end points are equally near.
    if (d < best) best = d, pick.first = slot;
  }
  if (pick.first == 0) return std::nullopt;
  // The reach is reset so that the second entity is judged only against entities that touch the
  // first.
  best = kCornerPickReach;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (slot == pick.first || !e.Occupied() || EntitiesTouch(doc, pick.first, slot) != 1) continue;
    const double d = NearestEndDistance(e, click);
    if (d < best) best = d, pick.second = slot;
  }
  if (pick.second == 0) return std::nullopt;
  return pick;
}

OrientedCorner OrientCorner(const Document& doc, int32_t a, int32_t b) {
  OrientedCorner c{doc.entities[a].Element(), doc.entities[b].Element(), a, b};
  // These turns make b leave the shared point whether it met a at a's end or at a's start.
  if (Distance(c.into.End(), c.outOf.End()) < kSamePointDistance) ReverseEntity(c.outOf);
  if (Distance(c.into.Start(), c.outOf.Start()) < kSamePointDistance) ReverseEntity(c.outOf);
  // For a from (0,0) to (10,0) and b from (0,5) to (0,0), a's start lies on b's end. The roles
  // swap: b runs into (0,0) and a runs out of it.
  if (Distance(c.into.Start(), c.outOf.End()) < Distance(c.into.End(), c.outOf.Start())) {
    std::swap(c.into, c.outOf);
    std::swap(c.intoSlot, c.outOfSlot);
  }
  return c;
}

bool MeetTangentially(const OrientedCorner& corner) {
  const double turn = std::fabs(RunningDirectionAt(corner.into, corner.into.End()) -
                                RunningDirectionAt(corner.outOf, corner.outOf.Start()));
  // Directions wrap at a full turn, so a difference near 2pi is also smooth. For example, 0.01 and
  // 2pi-0.01 differ by about 2pi-0.02.
  return turn < kSmoothJoinAngle || turn > kTwoPi - kSmoothJoinAngle;
}

void StoreCorner(Document& doc, OrientedCorner corner) {
  // The end points may have been turned, so the line triples are derived again before the write.
  RecomputeLineTriple(corner.into);
  RecomputeLineTriple(corner.outOf);
  ReplaceGeometry(doc, corner.intoSlot, corner.into);
  ReplaceGeometry(doc, corner.outOfSlot, corner.outOf);
}

}  // namespace zantor
