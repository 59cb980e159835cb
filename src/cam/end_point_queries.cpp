/*
 * Answers end-point questions by asking the lookup for candidate slots near p, then checking each
 * occupied slot's start point and end point directly. Both functions break at the first slot
 * beyond lastSlot, so they rely on Near giving slots in ascending order.
 */
#include "cam/end_point_queries.h"

namespace zantor {

std::optional<EndPointHit> NearestEndPoint(const Document& doc, EndPointLookup& lookup, Point p, double radius,
                                           int32_t lastSlot) {
  std::optional<EndPointHit> best;
  double bestDistance = radius;
  for (int32_t slot : lookup.Near(p, radius)) {
    if (slot > lastSlot) break;
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    for (const bool atEnd : {false, true}) {
      const Point q = atEnd ? e.End() : e.Start();
      const double d = Distance(p, q);
      // The strict comparison keeps the earlier hit on equal distances, so a lower slot and a
      // start point win. Because bestDistance starts at radius, a point exactly at radius is never
      // taken.
      if (d < bestDistance) {
        bestDistance = d;
        best = EndPointHit{slot, atEnd, q};
      }
    }
  }
  return best;
}

std::vector<EndPointHit> EndPointsAt(const Document& doc, EndPointLookup& lookup, Point p, double tolerance,
                                     int32_t lastSlot) {
  std::vector<EndPointHit> hits;
  for (int32_t slot : lookup.Near(p, tolerance)) {
    if (slot > lastSlot) break;
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    if (Closer(p, e.Start(), tolerance)) hits.push_back({slot, false, e.Start()});
    if (Closer(p, e.End(), tolerance)) hits.push_back({slot, true, e.End()});
  }
  return hits;
}

}  // namespace zantor
