#include "cam/offset_commands.h"

#include <cmath>
#include <numbers>

#include "cam/generate_path.h"
#include "geometry/angles.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/offset_element.h"
#include "geometry/traced_contour.h"

namespace zantor {
namespace {

// The offset distance to the right of the entity's running direction that puts the copy on the
// click's side.
double RightwardDistance(const ElementRecord& e, Point side, double d) {
  if (e.kind == EntityKind::Line) {
    const double normal = Angle(e.Start(), e.End()) - std::numbers::pi / 2;
    const Point shift = d * Point{std::cos(normal), std::sin(normal)};
    return Distance(side, e.Start() - shift) < Distance(side, e.Start() + shift) ? -d : d;
  }
  const double outward = Distance(side, e.Centre()) < e.Radius() ? -d : d;
  return e.kind == EntityKind::ArcCcw ? outward : -outward;  // a clockwise arc grows to its left
}

// Runs the whole-contour offset of wire compensation by d millimetres to the right of the running
// direction (left for a negative d).
int32_t OffsetWholeContourBy(Document& doc, int32_t contour, double d) {
  const int32_t side = doc.currentOffsetSide;
  doc.currentOffsetSide = d < 0 ? 0 : 1;
  const int32_t result = OffsetWholeContour(doc, contour, std::fabs(d) * 1000.0);
  doc.currentOffsetSide = side;
  return result;
}

}  // namespace

int32_t OffsetEntity(Document& doc, int32_t slot, Point side, double d) {
  if (slot < 1 || slot > kScanTopSlot || !doc.entities[slot].Occupied()) return -1;
  ElementRecord copy = doc.entities[slot].Element();
  OffsetElement(copy, RightwardDistance(copy, side, d));
  const int32_t added = AppendElement(doc, copy);
  if (added > 0) FinishEdit(doc);
  return added;
}

int32_t OffsetContour(Document& doc, int32_t slot, Point side, double d) {
  const int32_t contour = TraceContourOf(doc, slot);
  // A first run at distance 0 turns the contour head to tail, which fixes which side is the right one.
  if (contour < 0 || OffsetWholeContourBy(doc, contour, 0.0) < 0) return -1;
  const double rightward = RightwardDistance(doc.entities[slot].Element(), side, d);
  if (OffsetWholeContourBy(doc, contour, rightward) < 0) return -1;
  int32_t stored = 0;
  for (int32_t i = 1; i < kWorkElements && doc.work[i].kind != EntityKind::Empty; ++i)
    if (AppendElement(doc, doc.work[i]) > 0) ++stored;
  FinishEdit(doc);
  return stored;
}

}  // namespace zantor
