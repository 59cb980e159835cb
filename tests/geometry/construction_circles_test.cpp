// Circle constructions from points and one entity, and the three-point arc, whose direction makes
// its sweep pass the middle point in every arrangement of the three angles.
#include <gtest/gtest.h>

#include <vector>

#include "construction_test_support.h"
#include "geometry/circle_constructions.h"
#include "geometry/entity_measures.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::ExpectCircle;
using test::ExpectPoint;
using test::OnCircle;

TEST(CircleConstructionsTest, FromPoints) {
  // The radius is the distance from (1, 1) to (4, 5), a 3-4-5 triangle, so 5; the dereference is
  // sound only because these three points are not collinear and the optional is filled.
  ExpectCircle(CircleThroughPoint({1, 1}, {4, 5}), {1, 1, 5}, "centre and point");
  // The centre is the midpoint (2, 6) of the two ends, and the radius is half their distance of
  // sqrt(36 + 64) = 10.
  ExpectCircle(CircleOnDiameter({-1, 2}, {5, 10}), {2, 6, 5}, "diameter");
  // The corner at the origin is a right angle, so (6, 0) to (0, 8) is a diameter: its midpoint (3,
  // 4) is the centre and its half-length 5 the radius.
  ExpectCircle(*CircleThroughThreePoints({0, 0}, {6, 0}, {0, 8}), {3, 4, 5}, "three points");
  EXPECT_FALSE(CircleThroughThreePoints({0, 0}, {1, 1}, {5, 5})) << "collinear";
  EXPECT_FALSE(CircleThroughThreePoints({0, 0}, {0, 0}, {5, 1})) << "two points the same";
}

// ExpectSolutions compares index by index, so each expected list also fixes the candidate order;
// the radii follow r + d and r - d, and r - d is dropped only when it goes negative (5 - 7), not
// when it is 0.
TEST(CircleConstructionsTest, Candidates) {
  using test::Found;
  const test::SolutionCase<CircleTriple> cases[] = {
      {"concentric at 2 from r 5: outside, then inside",
       Found(ConcentricCircles({1, 1, 5}, 2)),
       {{1, 1, 7}, {1, 1, 3}}},
      {"concentric with d larger than r: one", Found(ConcentricCircles({1, 1, 5}, 7)), {{1, 1, 12}}},
      {"concentric with d equal to r: the inside one has radius 0",
       Found(ConcentricCircles({1, 1, 5}, 5)),
       {{1, 1, 10}, {1, 1, 0}}},
      {"two points and radius: +y first", Found(CirclesThroughTwoPoints({0, 0}, {6, 0}, 5)), {{3, 4, 5}, {3, -4, 5}}},
      {"two points exactly a diameter apart: one", Found(CirclesThroughTwoPoints({0, 0}, {6, 0}, 3)), {{3, 0, 3}}},
      {"two points farther apart than the diameter: none", Found(CirclesThroughTwoPoints({0, 0}, {6, 0}, 2)), {}},
      {"two points the same: none", Found(CirclesThroughTwoPoints({2, 2}, {2, 2}, 2)), {}},
      {"centre outside a circle: around it, then touching outside",
       Found(CirclesAboutCentreTangentToCircle({10, 0}, {0, 0, 3})),
       {{10, 0, 13}, {10, 0, 7}}},
      {"centre inside a circle", Found(CirclesAboutCentreTangentToCircle({1, 0}, {0, 0, 3})), {{1, 0, 4}, {1, 0, 2}}},
      {"centre on the circle's centre: its radius twice",
       Found(CirclesAboutCentreTangentToCircle({0, 0}, {0, 0, 3})),
       {{0, 0, 3}, {0, 0, 3}}},
  };
  for (const auto& c : cases) test::ExpectSolutions(c);
  // The line is y = 1, so the radius is the height of (2, 5) above it, 5 - 1 = 4.
  ExpectCircle(CircleAboutCentreTangentToLine({2, 5}, LineThrough({0, 1}, {10, 1})), {2, 5, 4}, "centre and line");
}

struct ArcCase {
  const char* name;
  // Angles in degrees of the three points on a circle of radius 4 about the test centre.
  double degrees1, degrees2, degrees3;
  bool fromFirst;  // stored from P1 to P3 (else from P3 to P1)
};

// The stored arc always runs counter-clockwise from start to end, so it starts at P1 when turning
// counter-clockwise from P1 reaches P2 before P3; for 0, 270, 180 the turn from 0 meets 180 first,
// so the arc runs from P3 at 180 round through 270 to P1.
TEST(ArcThroughThreePointsTest, SweepPassesTheMiddlePoint) {
  const ArcCase cases[] = {
      {"0 < 90 < 180", 0, 90, 180, true},
      {"180 > 90 > 0", 180, 90, 0, false},
      {"0 < 180 < 270 (1 < 3 < 2)", 0, 270, 180, false},
      {"2 < 1 < 3: 45 < 90 < 180", 90, 45, 180, false},
      {"2 < 1 < 3 near zero", 20, 5, 200, false},
      {"1 < 3 < 2 across zero", 10, 350, 200, false},
      {"300, 350, 30 across zero", 300, 350, 30, true},
      {"3 < 1 < 2", 200, 300, 100, true},
      {"2 < 3 < 1", 300, 10, 60, true},
  };
  const Point centre{2, -1};
  for (const auto& c : cases) {
    const Point p1 = OnCircle(centre, 4, c.degrees1);
    const Point p2 = OnCircle(centre, 4, c.degrees2);
    const Point p3 = OnCircle(centre, 4, c.degrees3);
    const auto arc = ArcThroughThreePoints(p1, p2, p3);
    ASSERT_TRUE(arc) << c.name;
    // The centre and radius are checked at 1e-9, tighter than the default kNear.
    ExpectCircle(arc->circle, {centre.x, centre.y, 4}, c.name, 1e-9);
    ExpectPoint(arc->start, c.fromFirst ? p1 : p3, c.name);
    ExpectPoint(arc->end, c.fromFirst ? p3 : p1, c.name);
    // The geometry is centre x, y, radius, then start and end, so PointOnEntity sees exactly the
    // arc that would be stored.
    const ElementRecord stored{EntityKind::ArcCcw,
                               {centre.x, centre.y, 4, arc->start.x, arc->start.y, arc->end.x, arc->end.y}};
    EXPECT_TRUE(PointOnEntity(stored, p2)) << c.name;
  }
  // Collinear points give no circle and so no arc.
  EXPECT_FALSE(ArcThroughThreePoints({0, 0}, {1, 2}, {2, 4})) << "collinear";
}

}  // namespace
}  // namespace zantor
