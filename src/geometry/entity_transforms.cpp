// Rotation, reflection and translation of points and entities.
#include "geometry/entity_transforms.h"

#include <cmath>

#include "geometry/primitives.h"

namespace zantor {
namespace {

// The Document overloads below do nothing for a slot outside 0..kEntitySlots-1.
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kEntitySlots; }

// Writes a changed element back into its slot; the crossing points follow the geometry.
void StoreMoved(Document& doc, int32_t slot, const ElementRecord& moved) {
  doc.entities[slot].geom = moved.geom;
  // The stale flag is raised only while refreshCrossPoints is set; otherwise the crossing points
  // are left as they are.
  if (doc.refreshCrossPoints) doc.crossPointsStale = true;
}

void SetPoint(ElementRecord& e, int index, Point p) {
  e.geom[index] = p.x;
  e.geom[index + 1] = p.y;
}

// Applies a point map to start, end and, for arcs, the centre, then refreshes a line's triple.
template <typename Map>
void MapEntity(ElementRecord& e, Map map) {
  SetPoint(e, kXs, map(e.Start()));
  SetPoint(e, kXe, map(e.End()));
  if (IsArc(e.kind)) SetPoint(e, kCx, map(e.Centre()));
  // This runs after the end points have moved, so the triple describes the moved line; for arcs
  // the call returns without change.
  RecomputeLineTriple(e);
}

}  // namespace

Point RotatePoint(Point centre, double angle, Point p) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const Point d = p - centre;
  // This is the rotation matrix applied to the offset from centre. Example: centre (0,0), angle
  // pi/2 and p (1,0) give (0,1).
  return {centre.x + c * d.x - s * d.y, centre.y + s * d.x + c * d.y};
}

Point ReflectPoint(Point axisPoint, double axisAngle, Point p) {
  // Reflection in a line at angle θ uses the matrix [cos2θ sin2θ; sin2θ −cos2θ] on the offset.
  // Example: axis angle 0 maps the offset (x, y) to (x, −y).
  const double c = std::cos(2.0 * axisAngle);
  const double s = std::sin(2.0 * axisAngle);
  const Point d = p - axisPoint;
  return {axisPoint.x + c * d.x + s * d.y, axisPoint.y + s * d.x - c * d.y};
}

void RecomputeLineTriple(ElementRecord& e) {
  if (e.kind != EntityKind::Line) return;
  const LineTriple t = LineThrough(e.Start(), e.End());
  e.geom[kA] = t.a;
  e.geom[kB] = t.b;
  e.geom[kC] = t.c;
}

void RecomputeLineTriple(Document& doc, int32_t slot) {
  if (!ValidSlot(slot)) return;
  // The work is done on a copy, and only geom is written back. No stale flag is raised, since the
  // end points did not move.
  ElementRecord e = doc.entities[slot].Element();
  RecomputeLineTriple(e);
  doc.entities[slot].geom = e.geom;
}

void RotateEntity(ElementRecord& e, Point centre, double angle) {
  MapEntity(e, [&](Point p) { return RotatePoint(centre, angle, p); });
}

void RotateEntity(Document& doc, int32_t slot, Point centre, double angle) {
  if (!ValidSlot(slot)) return;
  ElementRecord e = doc.entities[slot].Element();
  RotateEntity(e, centre, angle);
  // The move is written through StoreMoved so the crossing points can be flagged stale; the slot's
  // other fields stay as they were.
  StoreMoved(doc, slot, e);
}

void TranslateEntity(ElementRecord& e, double dx, double dy) {
  MapEntity(e, [&](Point p) { return Point{p.x + dx, p.y + dy}; });
}

void TranslateEntity(Document& doc, int32_t slot, double dx, double dy) {
  if (!ValidSlot(slot)) return;
  ElementRecord e = doc.entities[slot].Element();
  TranslateEntity(e, dx, dy);
  StoreMoved(doc, slot, e);
}

}  // namespace zantor
