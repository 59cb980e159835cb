// Direction angles, the parallel limit of line intersection, the tangent slack of line/circle
// intersection and the concentric test of circle/circle intersection.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/intersections.h"
#include "geometry/tolerances.h"
#include "geometry_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Radians;
// Tests the plane geometry helpers. Angle and NormalizeAngle keep directions in [0, 2pi).
// IntersectLines refuses pairs closer to parallel than an angle set by kParallelSine.
// IntersectLineCircle and IntersectCircles count a near tangency as one point, and
// IntersectEntities is checked on lines and a circle stored in doc's slots, in either order. Lines
// are LineTriple values built by LineThrough, circles are CircleTriple {x, y, r}, and an
// Intersection holds a count and two points that are equal when there is one.
constexpr double kPi = std::numbers::pi;

struct AngleCase {
  const char* name;
  Point from, to;
  double expected;
};

TEST(AngleTest, DirectionsAndCoincidentPoints) {
  // Angles run counterclockwise from +x. Points 1e-5 apart count as coincident and give 0, while
  // points 2e-4 apart give a direction.
  const AngleCase cases[] = {
      {"along +x", {0, 0}, {1, 0}, 0.0},
      {"along +y", {0, 0}, {0, 1}, kPi / 2},
      {"along -x is pi", {0, 0}, {-1, 0}, kPi},
      {"along -y is 3pi/2", {0, 0}, {0, -1}, 3 * kPi / 2},
      {"second quadrant", {1, 1}, {0, 2}, 3 * kPi / 4},
      {"fourth quadrant", {1, 1}, {2, 0}, 7 * kPi / 4},
      {"points 1e-5 apart", {0, 0}, {0, -1e-5}, 0.0},
      {"points 2e-4 apart are distinct", {0, 0}, {0, -2e-4}, 3 * kPi / 2},
      {"a hair below +x rounds to 0, not 2pi", {0, 0}, {1, -1e-9}, 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Angle(c.from, c.to), c.expected, 1e-12) << c.name;
}

TEST(AngleTest, StaysBelowTwoPiForDirectionsJustUnderTheAxis) {
  // dy halves from -1e-3 until it underflows to -0.0, where dy < 0 fails and the loop ends; every
  // angle on the way must stay below 2pi.
  for (double dy = -1e-3; dy < 0; dy *= 0.5) {
    const double a = Angle({0, 0}, {1000, dy});
    EXPECT_GE(a, 0.0) << dy;
    EXPECT_LT(a, kTwoPi) << dy;
  }
}

TEST(AngleTest, NormalizeAngleWrapsIntoOneTurn) {
  EXPECT_NEAR(NormalizeAngle(-Radians(10)), Radians(350), 1e-12);
  EXPECT_NEAR(NormalizeAngle(Radians(370)), Radians(10), 1e-12);
  EXPECT_EQ(NormalizeAngle(kTwoPi), 0.0);
  // Adding 2pi to -1e-20 rounds to exactly 2pi, so the result must not simply be that sum.
  EXPECT_LT(NormalizeAngle(-1e-20), kTwoPi);
}

// Two segments of the given lengths crossing at the origin at the given angle.
struct ParallelCase {
  const char* name;
  double length1, length2, degrees;
  bool crosses;
};

TEST(IntersectLinesTest, ParallelLimitIsAnAngleWhateverTheLengths) {
  // asin(kParallelSine) in degrees is about 0.0115, so 0.02 degrees crosses and 0.01 does not,
  // whether the segments are 10 and 10 mm or 0.1 and 1000 mm long.
  const double limitDegrees = std::asin(kParallelSine) * 180.0 / kPi;
  ASSERT_NEAR(limitDegrees, 0.0115, 0.0001);
  const ParallelCase cases[] = {
      {"equal lengths at 0.02 deg", 10, 10, 0.02, true},
      {"equal lengths at 0.01 deg", 10, 10, 0.01, false},
      {"equal lengths just above the limit", 10, 10, limitDegrees * 1.01, true},
      {"equal lengths just below the limit", 10, 10, limitDegrees * 0.99, false},
      {"0.1 mm and 1000 mm perpendicular", 0.1, 1000, 90, true},
      {"0.1 mm and 1000 mm at 0.02 deg", 0.1, 1000, 0.02, true},
      {"0.1 mm and 1000 mm at 0.01 deg", 0.1, 1000, 0.01, false},
      {"identical directions", 5, 50, 0, false},
  };
  for (const auto& c : cases) {
    // Both segments are centred on the origin, the second running from -half to half, so any
    // crossing must be at (0, 0).
    const Point half{0.5 * c.length2 * std::cos(Radians(c.degrees)), 0.5 * c.length2 * std::sin(Radians(c.degrees))};
    const LineTriple l1 = LineThrough({-0.5 * c.length1, 0}, {0.5 * c.length1, 0});
    const LineTriple l2 = LineThrough(Point{0, 0} - half, half);
    const std::optional<Point> p = IntersectLines(l1, l2);
    ASSERT_EQ(p.has_value(), c.crosses) << c.name;
    if (p) {
      EXPECT_NEAR(p->x, 0.0, 1e-9) << c.name;
      EXPECT_NEAR(p->y, 0.0, 1e-9) << c.name;
    }
  }
}

TEST(IntersectLinesTest, DegenerateTripleIsParallelToEverything) {
  // A triple whose first two coefficients are 0 has no direction and yields no point.
  EXPECT_FALSE(IntersectLines({0, 0, 3}, LineThrough({0, 0}, {0, 10})));
}

TEST(CircumcentreTest, CentreOfThreePointsAndNoneWhenCollinear) {
  // For this right triangle the centre is the hypotenuse midpoint (1, 1); collinear points have
  // none.
  const std::optional<Point> c = Circumcentre({0, 0}, {2, 0}, {0, 2});
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->x, 1.0, 1e-12);
  EXPECT_NEAR(c->y, 1.0, 1e-12);
  EXPECT_FALSE(Circumcentre({0, 0}, {1, 1}, {5, 5}));
}

class PointLineDistanceTest : public ::testing::Test, public test::DocFixture {};

TEST_F(PointLineDistanceTest, UnsignedAndZeroForDegenerateLine) {
  // The distance is unsigned whichever way the line runs: (3, -4) is 4 from the x axis in both
  // directions. A triple with coefficients of 1e-5 gives 0.
  EXPECT_NEAR(PointLineDistance(LineThrough({0, 0}, {10, 0}), {3, -4}), 4.0, 1e-12);
  EXPECT_NEAR(PointLineDistance(LineThrough({10, 0}, {0, 0}), {3, -4}), 4.0, 1e-12);
  EXPECT_EQ(PointLineDistance(LineTriple{1e-5, 1e-5, 7}, {3, 4}), 0.0);
  const int32_t slot = AddLine(*doc, 0, 0, 0, 10);
  EXPECT_NEAR(PointLineDistance(*doc, slot, {-2.5, 3}), 2.5, 1e-12);
}

// Count and points in order; the points are not compared when there are none.
void ExpectIntersection(const Intersection& found, int32_t count, Point first, Point second, const char* name) {
  // On a count mismatch ASSERT_EQ leaves only this helper, so the points are compared only when
  // the count matches.
  ASSERT_EQ(found.count, count) << name;
  if (count == 0) return;
  EXPECT_NEAR(found.points[0].x, first.x, 1e-9) << name;
  EXPECT_NEAR(found.points[0].y, first.y, 1e-9) << name;
  EXPECT_NEAR(found.points[1].x, second.x, 1e-9) << name;
  EXPECT_NEAR(found.points[1].y, second.y, 1e-9) << name;
}

// A circle and a horizontal line y = d running from x = -20 to 20 (or back).
struct LineCircleCase {
  const char* name;
  double r, d;
  bool runsLeft;
  int32_t count;
  Point first, second;
};

TEST(IntersectLineCircleTest, TangentSlackAndPointOrder) {
  // Taking h = r^2 - d^2 as in the case names, justTangent gives h = kTangency / 2, still one
  // point, and justCutting gives h = 2 kTangency, two points at x = ±sqrt(h). The slack below zero
  // scales with r. At r = 10, an h of -0.08 touches and -8.16 misses. At r = 1000, d = 1000.004
  // gives h near -8 and still touches, while 1000.006 gives near -12 and misses.
  const double justTangent = std::sqrt(100 - kTangency / 2);
  const double justCutting = std::sqrt(100 - kTangency * 2);
  const LineCircleCase cases[] = {
      {"misses at 10.4 (h = -8.16)", 10, 10.4, false, 0, {}, {}},
      {"touches at 10.004 (h = -0.08)", 10, 10.004, false, 1, {0, 10.004}, {0, 10.004}},
      {"touches exactly", 10, 10, false, 1, {0, 10}, {0, 10}},
      {"h below the tangency limit", 10, justTangent, false, 1, {0, justTangent}, {0, justTangent}},
      {"h above the tangency limit", 10, justCutting, false, 2,
       {std::sqrt(2 * kTangency), justCutting}, {-std::sqrt(2 * kTangency), justCutting}},
      {"cuts at 6, end side first", 10, 6, false, 2, {8, 6}, {-8, 6}},
      {"cuts at 6, line reversed", 10, 6, true, 2, {-8, 6}, {8, 6}},
      {"slack grows with r: 1000.004", 1000, 1000.004, false, 1, {0, 1000.004}, {0, 1000.004}},
      {"slack grows with r: 1000.006", 1000, 1000.006, false, 0, {}, {}},
  };
  for (const auto& c : cases) {
    const Point left{-20, c.d}, right{20, c.d};
    // The points come end side first: left to right puts (8, 6) first, and the reversed line puts
    // (-8, 6) first.
    const LineTriple line = c.runsLeft ? LineThrough(right, left) : LineThrough(left, right);
    ExpectIntersection(IntersectLineCircle(line, {0, 0, c.r}), c.count, c.first, c.second, c.name);
  }
}

struct CirclesCase {
  const char* name;
  CircleTriple c1, c2;
  int32_t count;
  Point first, second;
};

TEST(IntersectCirclesTest, ConcentricTouchingAndCutting) {
  // Equal circles with centres 0.0005 apart count as concentric and give no point, while 0.002
  // apart they cut at x = 0.001. The first point lies to the left of the direction from the first
  // centre to the second: along +x, (3, 4) comes before (3, -4), and along +y, (-4, 3) comes
  // before (4, 3).
  const CirclesCase cases[] = {
      {"equal circles 0.0005 apart are concentric", {0, 0, 10}, {0.0005, 0, 10}, 0, {}, {}},
      {"equal circles 0.002 apart cut", {0, 0, 10}, {0.002, 0, 10}, 2, {0.001, std::sqrt(100 - 1e-6)},
       {0.001, -std::sqrt(100 - 1e-6)}},
      {"touching outside", {0, 0, 5}, {10, 0, 5}, 1, {5, 0}, {5, 0}},
      {"touching inside", {0, 0, 10}, {5, 0, 5}, 1, {10, 0}, {10, 0}},
      {"apart", {0, 0, 5}, {10.5, 0, 5}, 0, {}, {}},
      {"cutting", {0, 0, 5}, {6, 0, 5}, 2, {3, 4}, {3, -4}},
      {"cutting, larger second circle", {0, 0, 3}, {4, 0, 5}, 2, {0, 3}, {0, -3}},
      {"cutting, vertical offset", {0, 0, 5}, {0, 6, 5}, 2, {-4, 3}, {4, 3}},
  };
  for (const auto& c : cases) {
    ExpectIntersection(IntersectCircles(c.c1, c.c2), c.count, c.first, c.second, c.name);
  }
}

class IntersectEntitiesTest : public ::testing::Test, public test::DocFixture {};

TEST_F(IntersectEntitiesTest, DispatchesByKindInEitherOrder) {
  const int32_t horizontal = AddLine(*doc, -20, 0, 20, 0);
  const int32_t vertical = AddLine(*doc, 3, -20, 3, 20);
  const int32_t circle = AddCircle(*doc, 0, 0, 5);

  const Intersection lines = IntersectEntities(*doc, horizontal, vertical);
  ASSERT_EQ(lines.count, 1);
  // Two lines meet in one point, stored in both entries.
  EXPECT_EQ(lines.points[0], lines.points[1]);
  EXPECT_NEAR(lines.points[0].x, 3.0, 1e-12);

  const Intersection lineArc = IntersectEntities(*doc, vertical, circle);
  const Intersection arcLine = IntersectEntities(*doc, circle, vertical);
  ASSERT_EQ(lineArc.count, 2);
  EXPECT_EQ(arcLine.count, 2);
  EXPECT_EQ(lineArc.points, arcLine.points);
  EXPECT_NEAR(lineArc.points[0].y, 4.0, 1e-12);  // the vertical line runs up: its end side first

  // A work slot and the index kEntitySlots give no points.
  EXPECT_EQ(IntersectEntities(*doc, circle, kEditWorkSlotA).count, 0);
  EXPECT_EQ(IntersectEntities(*doc, circle, kEntitySlots).count, 0);
}

}  // namespace
}  // namespace zantor
