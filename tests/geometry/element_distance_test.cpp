// Exact distances between lines and arcs: where they cross, end to end, and along a common normal, with
// arcs taken only over their sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/element_distance.h"

namespace zantor {
namespace {

// Converts the degree angles to radians and stores centre, radius, start point and end point.
// `kind` alone decides which way round the arc runs, and equal angles (180, 180) give a full
// circle.
ElementRecord Arc(EntityKind kind, Point c, double r, double fromDegrees, double toDegrees) {
  const double a = fromDegrees * std::numbers::pi / 180, b = toDegrees * std::numbers::pi / 180;
  return {kind, {c.x, c.y, r, c.x + r * std::cos(a), c.y + r * std::sin(a), c.x + r * std::cos(b), c.y + r * std::sin(b)}};
}

struct DistanceCase {
  const char* name;
  ElementRecord a, b;
  double distance;
};

// Worked rows: LinesEndToEnd has nearest ends (1, 0) and (4, 4), hypot(3, 4) = 5. For
// LineAboveArcBelow the nearest points are the arc ends (±1, 0), at 2 from y = 2.
// ConcentricArcsApart has its nearest ends at 10 and 180 degrees, a chord of 2·sin(85°). The
// radius-2 full circle lies 2 − 0.5 = 1.5 from the short segment inside it.
const DistanceCase kCases[] = {
    {"CrossingLines", LineElement({0, 0}, {2, 2}), LineElement({0, 2}, {2, 0}), 0},
    {"LineEndOnLine", LineElement({0, 0}, {2, 0}), LineElement({1, 0}, {1, 3}), 0},
    {"ParallelLinesOverlapping", LineElement({0, 0}, {4, 0}), LineElement({1, 0.3}, {6, 0.3}), 0.3},
    {"LinesEndToEnd", LineElement({0, 0}, {1, 0}), LineElement({4, 4}, {5, 9}), 5},
    {"LineAboveArcTop", LineElement({-3, 2}, {3, 2}), Arc(EntityKind::ArcCcw, {0, 0}, 1, 0, 180), 1},
    {"LineAboveArcBelow", LineElement({-3, 2}, {3, 2}), Arc(EntityKind::ArcCcw, {0, 0}, 1, 180, 360), 2},
    {"LineThroughClockwiseArc", LineElement({0, -3}, {0, 3}), Arc(EntityKind::ArcCw, {0, 0}, 1, 180, 0), 0},
    {"LineThroughCircleMissingTheArc", LineElement({-0.5, -3}, {-0.5, -2}), Arc(EntityKind::ArcCcw, {0, 0}, 1, 0, 90), std::hypot(1.5, 2)},
    {"LineInsideCircleNearestAnArcEnd", LineElement({-0.5, 0.2}, {0.5, 0.2}), Arc(EntityKind::ArcCcw, {0, 0}, 1, 45, 135), std::hypot(std::sqrt(0.5) - 0.5, std::sqrt(0.5) - 0.2)},
    {"ArcsOnTheLineOfCentres", Arc(EntityKind::ArcCcw, {0, 0}, 1, -45, 45), Arc(EntityKind::ArcCw, {3, 0}, 1, 225, 135), 1},
    {"ArcsCrossing", Arc(EntityKind::ArcCcw, {0, 0}, 1, -90, 90), Arc(EntityKind::ArcCcw, {1, 0}, 1, 90, 270), 0},
    {"ArcsWhoseCirclesCrossOffTheSweeps", Arc(EntityKind::ArcCcw, {0, 0}, 1, 180, 270), Arc(EntityKind::ArcCcw, {1, 0}, 1, -45, 45), std::sqrt(3.0)},
    {"ConcentricArcsOverlapping", Arc(EntityKind::ArcCcw, {0, 0}, 1, 0, 90), Arc(EntityKind::ArcCw, {0, 0}, 1.25, 80, 10), 0.25},
    {"ConcentricArcsApart", Arc(EntityKind::ArcCcw, {0, 0}, 1, 0, 10), Arc(EntityKind::ArcCcw, {0, 0}, 1, 180, 190), 2 * std::sin(85 * std::numbers::pi / 180)},
    {"FullCircleAndPoint", Arc(EntityKind::ArcCcw, {0, 0}, 2, 180, 180), LineElement({0, 0.5}, {0, -0.5}), 1.5},
};

// Each pair is checked in both orders, so the distance must be symmetric to 1e-12.
TEST(ElementDistanceTest, Table) {
  for (const DistanceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ElementDistance(c.a, c.b), c.distance, 1e-12);
    EXPECT_NEAR(ElementDistance(c.b, c.a), c.distance, 1e-12);
  }
}

// (2, 2) lies on the ray through the sweep, so its distance is radial: 2√2 − 1. (-2, 0) points
// outside the quarter, so the nearest end (0, 1) gives √(4 + 1). The box of 45..135 reaches y = 1
// at 90 degrees, and its other edges come from the end points at ±√0.5.
TEST(ElementDistanceTest, PointsAndBoxesFollowTheSweep) {
  const ElementRecord clockwise = Arc(EntityKind::ArcCw, {0, 0}, 1, 90, 0);  // the quarter in +x +y
  EXPECT_NEAR(PointElementDistance({2, 2}, clockwise), 2 * std::sqrt(2.0) - 1, 1e-12);
  EXPECT_NEAR(PointElementDistance({-2, 0}, clockwise), std::sqrt(5.0), 1e-12);  // nearest end (0, 1)
  const Box box = ExactBox(Arc(EntityKind::ArcCcw, {0, 0}, 1, 45, 135));
  EXPECT_NEAR(box.ymax, 1, 1e-12);
  EXPECT_NEAR(box.xmin, -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(box.ymin, std::sqrt(0.5), 1e-12);
}

}  // namespace
}  // namespace zantor
