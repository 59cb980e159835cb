// Questions about entity end points near a point, answered through an EndPointLookup exactly as a scan
// of the slots in ascending order (start point before end point) answers them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/end_point_lookup.h"

namespace zantor {

/// One start or end point of an entity.
struct EndPointHit {
  int32_t slot = 0;
  bool atEnd = false;  // false: the start point
  Point point;
};

/// The start or end point of an occupied slot from 1 to lastSlot nearest to p and closer than radius;
/// on equal distances the first in slot order, a start point before an end point.
std::optional<EndPointHit> NearestEndPoint(const Document& doc, EndPointLookup& lookup, Point p, double radius,
                                           int32_t lastSlot);

/// Every start or end point of the occupied slots 1 to lastSlot closer than tolerance to p (Euclidean),
/// in slot order, a start point before an end point; an entity can be listed twice.
std::vector<EndPointHit> EndPointsAt(const Document& doc, EndPointLookup& lookup, Point p, double tolerance,
                                     int32_t lastSlot);

}  // namespace zantor
