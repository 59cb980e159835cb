// Cut points are found pair by pair like the crossing points: a pair whose slack boxes do not overlap
// cannot meet and is skipped before anything is intersected.
#include "geometry/cut_points.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Angles within this of an arc's start angle sort as the start, not as a full turn after it.
constexpr double kSortAngleSlack = 1e-8;

struct KeyedPoint {
  double key = 0.0;
  Point point;
};

// Distance from the start for a line, the angle swept from the start for an arc.
double SortKey(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) return Distance(e.Start(), p);
  const double start = Angle(e.Centre(), e.Start());
  double angle = Angle(e.Centre(), p);
  if (e.kind == EntityKind::ArcCcw) {
    if (angle < start - kSortAngleSlack) angle += kTwoPi;
    return angle - start;
  }
  if (angle > start + kSortAngleSlack) angle -= kTwoPi;
  return start - angle;
}

bool Meets(Point p, const ElementRecord& other) {
  return Distance(p, other.Start()) < kSamePointDistance || Distance(p, other.End()) < kSamePointDistance;
}

}  // namespace

std::vector<Point> CollectCutPoints(const Document& doc, int32_t slot) {
  if (!IsKernelSlot(slot) || !doc.entities[slot].Occupied()) return {};
  const ElementRecord b = doc.entities[slot].Element();
  const Box reach = SlackBox(b);
  std::vector<Point> found;
  for (int32_t other = 1; other <= kScanTopSlot; ++other) {
    if (other == slot || !doc.entities[other].Occupied()) continue;
    const ElementRecord f = doc.entities[other].Element();
    if (!SlackBox(f).Overlaps(reach)) continue;
    const Intersection crossing = IntersectEntities(b, f);
    for (int32_t k = 0; k < crossing.count; ++k)
      if (PointOnEntity(b, crossing.points[k]) && PointOnEntity(f, crossing.points[k]))
        found.push_back(crossing.points[k]);
    if (Meets(b.Start(), f)) found.push_back(b.Start());
    else if (Meets(b.End(), f)) found.push_back(b.End());
  }

  std::vector<KeyedPoint> keyed;
  keyed.reserve(found.size());
  for (Point p : found) keyed.push_back({SortKey(b, p), p});
  std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedPoint& l, const KeyedPoint& r) { return l.key < r.key; });

  std::vector<Point> cuts;
  for (const KeyedPoint& k : keyed)
    if (cuts.empty() || !(Distance(cuts.back(), k.point) < kSamePointDistance)) cuts.push_back(k.point);
  return cuts;
}

}  // namespace zantor
