/*
 * Cuts right-angle corners between two lines with a chamfer line. PlaceChamfer orients the corner
 * so that one line runs into the shared point and the other out of it. It finds the point at
 * distance d along each line, appends the chamfer line and shortens both lines to meet it through
 * StoreCorner. Chamfer finishes one edit. ChamferAll traces the contours, tries every consecutive
 * pair, including the closing pair of a closed contour, and finishes the edit once at the end.
 */
#include "geometry/chamfer.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "geometry/angles.h"
#include "geometry/corner.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/intersections.h"

namespace zantor {
namespace {

// Two lines meet at a right angle when their directions differ by pi/2 or 3*pi/2 within this.
constexpr double kRightAngleTolerance = 0.01;

// The range check comes before the table is indexed.
bool IsLine(const Document& doc, int32_t slot) {
  return slot >= 1 && slot <= kScanTopSlot && doc.entities[slot].kind == EntityKind::Line;
}

// The point of the line at distance d from the corner that lies on the segment.
std::optional<Point> PointAtDistance(const ElementRecord& line, Point corner, double d) {
  // The circle of radius d about the corner usually crosses the line twice; only a point on the
  // segment counts. A d longer than the segment finds none.
  const Intersection found = IntersectLineCircle(LineTripleOf(line), CircleTriple{corner.x, corner.y, d});
  for (int32_t k = 0; k < found.count; ++k)
    if (PointOnEntity(line, found.points[k])) return found.points[k];
  return std::nullopt;
}

}  // namespace

bool MeetAtRightAngle(const Document& doc, int32_t a, int32_t b) {
  if (!IsLine(doc, a) || !IsLine(doc, b)) return false;
  const EntityRecord& la = doc.entities[a];
  const EntityRecord& lb = doc.entities[b];
  // Both angles lie in [0, 2 pi), so the difference does too. Lines at right angles differ by pi/2
  // or 3 pi/2 depending on their stored directions; for example, 0 and 3 pi/2 differ by 3 pi/2.
  const double difference = std::fabs(Angle(la.Start(), la.End()) - Angle(lb.Start(), lb.End()));
  const double quarter = std::numbers::pi / 2;
  return std::fabs(difference - quarter) < kRightAngleTolerance ||
         std::fabs(difference - 3 * quarter) < kRightAngleTolerance;
}

bool PlaceChamfer(Document& doc, int32_t a, int32_t b, double d) {
  // !(d > 0) also refuses NaN.
  if (a == b || !MeetAtRightAngle(doc, a, b) || !(d > 0.0) || !std::isfinite(d)) return false;
  OrientedCorner corner = OrientCorner(doc, a, b);
  const Point at = corner.into.End();
  const std::optional<Point> onInto = PointAtDistance(corner.into, at, d);
  const std::optional<Point> onOutOf = PointAtDistance(corner.outOf, at, d);
  if (!onInto || !onOutOf) return false;
  // The chamfer is appended before either line changes, so a refusal leaves both lines as they
  // were.
  if (AppendElement(doc, LineElement(*onInto, *onOutOf)) < 0) return false;
  SetGeomPoint(corner.into, kXe, *onInto);
  SetGeomPoint(corner.outOf, kXs, *onOutOf);
  StoreCorner(doc, corner);
  return true;
}

bool Chamfer(Document& doc, int32_t a, int32_t b, double d) {
  if (!PlaceChamfer(doc, a, b, d)) return false;
  FinishEdit(doc);
  return true;
}

int32_t ChamferAll(Document& doc, double d) {
  TraceContours(doc);
  const ElementCodeMap codes(doc);  // chamfer segments are appended, so no slot moves meanwhile
  int32_t cut = 0;
  for (const std::vector<int32_t>& contour : doc.contours) {
    std::vector<int32_t> slots;
    for (int32_t code : contour)
      if (const int32_t slot = codes.SlotOf(code); slot > 0) slots.push_back(slot);
    // Each successful placement adds 1; a pair that is not at right angles adds nothing.
    for (size_t k = 0; k + 1 < slots.size(); ++k) cut += PlaceChamfer(doc, slots[k], slots[k + 1], d);
    // The last and first elements are tried only for contours of three or more elements whose ends
    // touch.
    if (slots.size() > 2 && EntitiesTouch(doc, slots.back(), slots.front()) == 1)
      cut += PlaceChamfer(doc, slots.back(), slots.front(), d);
  }
  FinishEdit(doc);
  return cut;
}

}  // namespace zantor
