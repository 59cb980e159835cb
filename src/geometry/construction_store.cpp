// Store step of the constructions. Origin codes by command number; lines and circles have separate
// code spaces.
#include "geometry/construction_store.h"

#include <utility>

#include "model/entity_table.h"
#include "model/path_table.h"

namespace zantor {
namespace {

constexpr int32_t kBasicOrigin = 1;
constexpr int32_t kFirstTangentCircleCommand = 25;
constexpr int32_t kLastTangentCircleCommand = 34;

// Commands whose results carry a construction code other than the basic one.
constexpr std::pair<int32_t, int32_t> kOrigins[] = {
    {11, 2},   // start, angle, length
    {12, 3},   // point, angle, distance
    {13, 4},   // start, line, angle
    {14, 9},   // parallel
    {15, 10},  // bisector
    {16, 7},   // tangent at an angle to a line
    {17, 8},   // tangent at an angle to the x axis
    {18, 6},   // common tangent of two circles
    {19, 5},   // tangent from a point
    {20, 2},   // centre and point
    {21, 3},   // two points (diameter)
    {22, 4},   // three points
    {23, 5},   // concentric
    {24, 6},   // two points and radius
    {25, 13},  // centre and circle
    {26, 8},   // point, line, radius
    {27, 9},   // point, circle, radius
    {28, 8},   // point and touching point on a line
    {29, 8},   // point and touching point on a circle
    {30, 10},  // line, line, radius
    {31, 7},   // centre and line
    {32, 11},  // line, circle, radius
    {33, 12},  // circle, circle, radius
    {34, 5},   // three objects
};

int32_t SlotOrZero(int32_t slot) { return slot > 0 ? slot : 0; }

}  // namespace

int32_t ConstructionOrigin(int32_t command) {
  for (const auto& [number, origin] : kOrigins)
    if (number == command) return origin;
  return kBasicOrigin;
}

bool IsTangentCircleCommand(int32_t command) {
  return command >= kFirstTangentCircleCommand && command <= kLastTangentCircleCommand;
}

std::vector<int32_t> StoreLines(Document& doc, int32_t command, std::span<const Segment> segments) {
  const int32_t origin = ConstructionOrigin(command);
  std::vector<int32_t> slots;
  for (const Segment& s : segments)
    slots.push_back(SlotOrZero(AddLine(doc, s.start.x, s.start.y, s.end.x, s.end.y, origin)));
  return slots;
}

std::vector<int32_t> StoreCircles(Document& doc, int32_t command, std::span<const CircleTriple> circles,
                                  std::span<const int32_t> refSlots) {
  const int32_t origin = ConstructionOrigin(command);
  const bool tangent = IsTangentCircleCommand(command);
  std::vector<int32_t> slots;
  for (const CircleTriple& c : circles)
    slots.push_back(SlotOrZero(tangent ? AddCircleWithRefs(doc, c.cx, c.cy, c.r, origin, refSlots)
                                       : AddCircle(doc, c.cx, c.cy, c.r, origin)));
  return slots;
}

std::vector<int32_t> StoreCentres(Document& doc, int32_t command, std::span<const Point> centres, double r,
                                  std::span<const int32_t> refSlots) {
  std::vector<CircleTriple> circles;
  for (const Point c : centres) circles.push_back({c.x, c.y, r});
  return StoreCircles(doc, command, circles, refSlots);
}

int32_t StoreArc(Document& doc, const CounterClockwiseArc& arc) {
  const CircleTriple& c = arc.circle;
  return SlotOrZero(AddArc(doc, c.cx, c.cy, c.r, arc.start.x, arc.start.y, arc.end.x, arc.end.y));
}

void KeepCandidate(Document& doc, std::span<const int32_t> candidates, int32_t chosen) {
  for (const int32_t slot : candidates)
    if (slot != chosen && slot > 0 && slot < kEntitySlots) EraseEntity(doc, slot);
}

void EmptyCandidates(Document& doc, std::span<const int32_t> candidates) { KeepCandidate(doc, candidates, 0); }

int32_t StoreDimension(Document& doc, const DimensionAnnotation& annotation) {
  return AddDimension(doc, static_cast<int32_t>(annotation.kind), annotation.x, annotation.y, annotation.text,
                      annotation.entity);
}

}  // namespace zantor
