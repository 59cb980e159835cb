// Window and crossing selection. Entities whose slack box misses the window are rejected before any
// end point or edge test, which keeps a selection over a full table quick.
#include "geometry/window_selection.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// True when one of the window's edges (left, bottom, top, right) meets the entity at a point that lies
// on both the edge segment and the entity.
bool CrossesEdge(const ElementRecord& e, const std::array<ElementRecord, 4>& edges) {
  for (const ElementRecord& edge : edges) {
    const Intersection found = IntersectEntities(edge, e);
    for (int32_t k = 0; k < found.count; ++k)
      if (PointOnEntity(e, found.points[k]) && PointOnEntity(edge, found.points[k])) return true;
  }
  return false;
}

}  // namespace

void SelectInWindow(Document& doc, Point first, Point second) {
  const bool windowMode = second.x > first.x;
  const Box window{std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                   std::max(first.y, second.y)};
  const Point lowLeft{window.xmin, window.ymin}, highLeft{window.xmin, window.ymax};
  const Point lowRight{window.xmax, window.ymin}, highRight{window.xmax, window.ymax};
  const std::array<ElementRecord, 4> edges{LineElement(lowLeft, highLeft), LineElement(lowLeft, lowRight),
                                           LineElement(highLeft, highRight), LineElement(lowRight, highRight)};
  // The edges accept points up to the segment slack beyond the window.
  const Box edgeReach = window.Widened(kPointOnSegmentSlack);

  std::bitset<kEntitySlots> listed;
  for (int32_t slot : doc.selectionList)
    if (slot >= 0 && slot < kEntitySlots) listed.set(slot);

  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& record = doc.entities[slot];
    if (!record.Occupied() || listed.test(slot)) continue;
    const bool startInside = window.StrictlyContains(record.Start());
    const bool endInside = window.StrictlyContains(record.End());
    bool selected = false;
    if (windowMode) {
      selected = startInside && endInside;
    } else if (startInside || endInside) {
      selected = true;
    } else {
      const ElementRecord e = record.Element();
      selected = SlackBox(e).Overlaps(edgeReach) && CrossesEdge(e, edges);
    }
    if (!selected) continue;
    doc.selectionList.push_back(slot);
    listed.set(slot);
  }

  doc.pointSelectionList.clear();
  for (int32_t row = 0; row < doc.pointCount && row < kPointRows; ++row)
    if (doc.pointLabel[row] != 0 && window.StrictlyContains(doc.pointXY[row])) doc.pointSelectionList.push_back(row);
}

}  // namespace zantor
