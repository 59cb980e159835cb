#include "geometry/offset_commands.h"

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/offset_element.h"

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

}  // namespace

int32_t OffsetEntity(Document& doc, int32_t slot, Point side, double d) {
  if (slot < 1 || slot > kScanTopSlot || !doc.entities[slot].Occupied()) return -1;
  ElementRecord copy = doc.entities[slot].Element();
  OffsetElement(copy, RightwardDistance(copy, side, d));
  const int32_t added = AppendElement(doc, copy);
  if (added > 0) FinishEdit(doc);
  return added;
}

}  // namespace zantor
