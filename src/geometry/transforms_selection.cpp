// Each transform is a map of points applied to the selection: in place, or to copies stored after the
// highest occupied slot. The selection is read before anything is stored, so stores cannot disturb it.
#include "geometry/transforms_selection.h"

#include <cmath>
#include <functional>
#include <vector>

#include "geometry/angles.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/entity_transforms.h"
#include "geometry/merge_overlaps.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// The image of a point at copy step k (k = 1 for an in-place transform).
using StepMap = std::function<Point(Point, int32_t)>;

// The radius is left as it was, so a map that changes lengths leaves an arc's radius stale unless
// the caller updates it, as ScaleElement does; the triple is recomputed because the ends moved.
void MapElement(ElementRecord& e, const StepMap& map, int32_t step) {
  SetGeomPoint(e, kXs, map(e.Start(), step));
  SetGeomPoint(e, kXe, map(e.End(), step));
  if (IsArc(e.kind)) SetGeomPoint(e, kCx, map(e.Centre(), step));
  RecomputeLineTriple(e);
}

// Drops list entries outside 1..kScanTopSlot or naming an empty slot, and keeps the list's order.
std::vector<int32_t> SelectedSlots(const Document& doc) {
  std::vector<int32_t> slots;
  for (int32_t slot : doc.selectionList)
    if (slot >= 1 && slot <= kScanTopSlot && doc.entities[slot].Occupied()) slots.push_back(slot);
  return slots;
}

// A point row counts only when it is below pointCount and its label is nonzero.
std::vector<int32_t> SelectedPointRows(const Document& doc) {
  std::vector<int32_t> rows;
  for (int32_t row : doc.pointSelectionList)
    if (row >= 0 && row < doc.pointCount && doc.pointLabel[row] != 0) rows.push_back(row);
  return rows;
}

// copies 0: maps the selection in place with step 1. Otherwise stores `copies` mapped copies of every
// selected entity and point, step k for the k-th. Returns the entities changed or stored.
int32_t MoveOrCopy(Document& doc, int32_t copies, const StepMap& map) {
  const std::vector<int32_t> slots = SelectedSlots(doc);
  const std::vector<int32_t> rows = SelectedPointRows(doc);
  if (copies <= 0) {
    for (int32_t slot : slots) {
      ElementRecord e = doc.entities[slot].Element();
      MapElement(e, map, 1);
      ReplaceGeometry(doc, slot, e);
    }
    for (int32_t row : rows) doc.pointXY[row] = map(doc.pointXY[row], 1);
    return static_cast<int32_t>(slots.size());
  }
  // Every copy is mapped from these originals, not from the previous copy, so the map itself must
  // carry the step: copy k of a translation moves by k (dx, dy).
  std::vector<ElementRecord> originals;
  for (int32_t slot : slots) originals.push_back(doc.entities[slot].Element());
  std::vector<Point> points;
  for (int32_t row : rows) points.push_back(doc.pointXY[row]);
  int32_t stored = 0;
  for (int32_t k = 1; k <= copies; ++k) {
    for (ElementRecord e : originals) {
      MapElement(e, map, k);
      // An append that returns no positive slot is skipped without stopping the loop; points are
      // added but never counted.
      if (AppendElement(doc, e) > 0) ++stored;
    }
    for (Point p : points) {
      const Point q = map(p, k);
      AddPoint(doc, q.x, q.y);
    }
  }
  return stored;
}

}  // namespace

void ScaleElement(ElementRecord& e, Point base, double factor) {
  // Example: base (0, 0) and factor 2 send (1, 1) to (2, 2), and the radius is then scaled from 3
  // to 6.
  MapElement(e, [&](Point p, int32_t) { return base + factor * (p - base); }, 1);
  if (IsArc(e.kind)) e.geom[kR] *= factor;
}

void RecomputeAllLineTriples(Document& doc) {
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot)
    if (doc.entities[slot].kind == EntityKind::Line) RecomputeLineTriple(doc, slot);
}

int32_t TranslateSelection(Document& doc, double dx, double dy, int32_t copies) {
  // Example: dx = 10 with copies 3 stores copies displaced by 10, 20 and 30.
  const int32_t count = MoveOrCopy(doc, copies, [=](Point p, int32_t k) { return p + Point{k * dx, k * dy}; });
  FinishEdit(doc);
  return count;
}

int32_t RotateSelection(Document& doc, Point centre, double angle, int32_t copies) {
  const int32_t count = MoveOrCopy(doc, copies, [=](Point p, int32_t k) { return RotatePoint(centre, k * angle, p); });
  // Unlike translation, rotation recomputes every line triple and merges overlaps before the edit
  // is finished.
  RecomputeAllLineTriples(doc);
  MergeOverlaps(doc);
  FinishEdit(doc);
  return count;
}

bool ScaleSelection(Document& doc, Point base, double factor) {
  // The negated comparison also refuses NaN, and isfinite refuses infinity; nothing has been
  // changed before this test.
  if (!(factor > 0.0) || !std::isfinite(factor)) return false;
  for (int32_t slot : SelectedSlots(doc)) {
    ElementRecord e = doc.entities[slot].Element();
    ScaleElement(e, base, factor);
    ReplaceGeometry(doc, slot, e);
  }
  for (int32_t row : SelectedPointRows(doc)) doc.pointXY[row] = base + factor * (doc.pointXY[row] - base);
  FinishEdit(doc);
  return true;
}

int32_t MirrorSelection(Document& doc, Point p1, Point p2, bool keep) {
  const double axis = Angle(p1, p2);
  const std::vector<int32_t> slots = SelectedSlots(doc);
  std::vector<ElementRecord> images;
  for (int32_t slot : slots) {
    ElementRecord e = doc.entities[slot].Element();
    // Closedness is judged on the original ends, before mirroring, by their Manhattan distance.
    const bool closed = std::fabs(e.geom[kXs] - e.geom[kXe]) + std::fabs(e.geom[kYs] - e.geom[kYe]) < kClosedEntityTolerance;
    MapElement(e, [&](Point p, int32_t) { return ReflectPoint(p1, axis, p); }, 1);
    // A reflection reverses turning, so arcs swap direction; an open counter-clockwise arc turns
    // clockwise, while a closed counter-clockwise arc (a full circle) keeps its direction.
    if (e.kind == EntityKind::ArcCcw && !closed) e.kind = EntityKind::ArcCw;
    else if (e.kind == EntityKind::ArcCw) e.kind = EntityKind::ArcCcw;
    images.push_back(e);
  }
  int32_t stored = 0;
  for (const ElementRecord& e : images)
    if (AppendElement(doc, e) > 0) ++stored;
  for (int32_t row : SelectedPointRows(doc)) doc.pointXY[row] = ReflectPoint(p1, axis, doc.pointXY[row]);
  // Deletion comes after the images are stored, so the collected slots still name the originals.
  if (!keep) DeleteEntities(doc, slots);
  RecomputeAllLineTriples(doc);
  MergeOverlaps(doc);
  FinishEdit(doc);
  // The count is of images stored, not of entities deleted.
  return stored;
}

}  // namespace zantor
