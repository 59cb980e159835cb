// The crossing-point list. Every pair of entities is visited in slot order; a pair whose slack boxes
// do not overlap cannot meet and is skipped before any intersection is computed.
#include "geometry/cross_points.h"

#include "geometry/entity_measures.h"
#include "geometry/intersections.h"

namespace zantor {
namespace {

// Either occupied slot means a drawing of about a thousand entities or more: no crossing points then.
constexpr int32_t kLargeDrawingSlotA = 1000;
constexpr int32_t kLargeDrawingSlotB = 1001;

struct Candidate {
  ElementRecord element;
  Box reach;
};

}  // namespace

void ComputeCrossPoints(Document& doc) {
  doc.crossPoints.clear();
  doc.crossPointsStale = false;
  if (doc.entities[kLargeDrawingSlotA].Occupied() || doc.entities[kLargeDrawingSlotB].Occupied()) return;

  std::vector<Candidate> candidates;
  candidates.reserve(kLargeDrawingSlotA);
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (e.Occupied()) candidates.push_back({e.Element(), SlackBox(e.Element())});
  }

  for (size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& first = candidates[i];
    for (size_t j = i + 1; j < candidates.size(); ++j) {
      const Candidate& second = candidates[j];
      if (!first.reach.Overlaps(second.reach)) continue;
      const Intersection found = IntersectEntities(first.element, second.element);
      for (int32_t k = 0; k < found.count; ++k) {
        const Point p = found.points[k];
        if (!PointOnEntity(first.element, p) || !PointOnEntity(second.element, p)) continue;
        doc.crossPoints.push_back(p);
        if (static_cast<int32_t>(doc.crossPoints.size()) == kCrossPointCapacity) return;
      }
    }
  }
}

const std::vector<Point>& CurrentCrossPoints(Document& doc) {
  if (doc.crossPointsStale) ComputeCrossPoints(doc);
  return doc.crossPoints;
}

}  // namespace zantor
