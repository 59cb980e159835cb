/*
 * Splits one entity at the projection of a point. The original is shortened to end at the
 * projected point, and a copy starting there is appended.
 */
#include "geometry/break_at.h"

#include <cmath>
#include <optional>

#include "geometry/angles.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/intersections.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

std::optional<Point> Projection(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) {
    const LineTriple line = LineTripleOf(e);
    // The second triple has coefficients perpendicular to the entity's line; crossing the two
    // gives the foot, or none when IntersectLines finds no crossing.
    return IntersectLines(line, LineTriple{line.b, -line.a, line.b * p.x - line.a * p.y});
  }
  // For an arc or circle, the foot is the point of the circle in p's direction from the centre.
  const double angle = Angle(e.Centre(), p);
  return e.Centre() + e.Radius() * Point{std::cos(angle), std::sin(angle)};
}

}  // namespace

int32_t BreakAt(Document& doc, int32_t slot, Point p) {
  if (!IsKernelSlot(slot) || slot < 1 || !doc.entities[slot].Occupied()) return -1;
  ElementRecord e = doc.entities[slot].Element();
  const std::optional<Point> foot = Projection(e, p);
  if (!foot || !PointOnEntity(e, *foot)) return -1;
  // A foot at either end would leave a piece of zero length.
  if (Distance(*foot, e.Start()) < kSamePointDistance || Distance(*foot, e.End()) < kSamePointDistance) return -1;

  // The copy keeps kind, centre and radius, and only its start moves. It is appended before the
  // original changes, so a refused append leaves the document as it was.
  ElementRecord rest = e;
  SetGeomPoint(rest, kXs, *foot);
  const int32_t added = AppendElement(doc, rest);
  if (added < 0) return -1;
  SetGeomPoint(e, kXe, *foot);
  RecomputeLineTriple(e);
  ReplaceGeometry(doc, slot, e);
  FinishEdit(doc);
  return added;
}

}  // namespace zantor
