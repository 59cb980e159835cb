// The radius-R tangent circles (centres in the order of their offset combinations), the circles
// through a point touching a line or a circle, and the circle touching an entity at a given point.
#include "geometry/tangent_circles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construction_test_support.h"
#include "geometry/entity_measures.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::ArcElement;
using test::CircleElement;
using test::ExpectCircle;

// Several cases share this line, so its start-to-end direction matters: the line-and-circle case
// below expects the +x solution of each pair first.
const LineTriple kXAxis = LineThrough({0, 0}, {10, 0});  // (0, -10, 0): the end lies at +x
const LineTriple kYAxis = LineThrough({0, 0}, {0, 10});
// Worked values for the radius-1 cases: a centre 1 from the x axis sits at y = ±1, so touching (0,
// 0, 3) from outside puts it 4 from the origin, x = √(16 − 1) = √15, and inside puts it 2 away, x
// = √3. For (0, 3, 2) the centre at y = 1 is 3 from (0, 3), x = √(9 − 4) = √5. For two unit
// circles 6 apart with R 3, the centre is 4 from both: x = 3, y = √(16 − 9) = √7.
const double kRoot3 = std::sqrt(3.0);
const double kRoot5 = std::sqrt(5.0);
const double kRoot7 = std::sqrt(7.0);
const double kRoot15 = std::sqrt(15.0);

// Each case gives the expected centres in the order the solver returns them, so a reordering fails
// the test just as a wrong centre does.
TEST(TangentCirclesTest, RadiusCentresInOffsetOrder) {
  using test::Found;
  const test::SolutionCase<Point> cases[] = {
      {"two lines, axes, R 1: the four quadrants in offset order",
       Found(CirclesTangentToTwoLines(kXAxis, kYAxis, 1)),
       {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}},
      {"two parallel lines: none", Found(CirclesTangentToTwoLines(kXAxis, LineThrough({0, 4}, {10, 4}), 2)), {}},
      {"line and a circle on it: all eight, the end side (+x) first in each pair",
       Found(CirclesTangentToLineAndCircle(kXAxis, {0, 0, 3}, 1)),
       {{kRoot15, 1},
        {-kRoot15, 1},
        {kRoot15, -1},
        {-kRoot15, -1},
        {kRoot3, -1},
        {-kRoot3, -1},
        {kRoot3, 1},
        {-kRoot3, 1}}},
      {"line and a circle clear of it: only circles between them",
       Found(CirclesTangentToLineAndCircle(kXAxis, {0, 3, 2}, 1)),
       {{kRoot5, 1}, {-kRoot5, 1}}},
      {"line and a circle out of reach: none", Found(CirclesTangentToLineAndCircle(kXAxis, {0, 10, 1}, 1)), {}},
      {"two circles, R 3: both outside (a pair, +y first), then touching pairs of one point",
       Found(CirclesTangentToTwoCircles({0, 0, 1}, {6, 0, 1}, 3)),
       {{3, kRoot7}, {3, -kRoot7}, {4, 0}, {2, 0}}},
      {"two circles, R 2: only the circle between them",
       Found(CirclesTangentToTwoCircles({0, 0, 1}, {6, 0, 1}, 2)),
       {{3, 0}}},
      {"two circles, R too small to reach: none", Found(CirclesTangentToTwoCircles({0, 0, 1}, {10, 0, 1}, 1)), {}},
      {"concentric circles: none", Found(CirclesTangentToTwoCircles({0, 0, 1}, {0, 0, 3}, 1)), {}},
  };
  for (const auto& c : cases) test::ExpectSolutions(c);
}

// Radius 2 and tangent to the x axis puts every centre at y = ±2. For P (3, 1) only y = 2 can lie
// 2 from P, and (dx)² + 1 = 4 gives dx = √3. The y = −2 offset is 3 from P, so it adds nothing.
TEST(TangentCirclesTest, ThroughPointTangentToLine) {
  auto through = [](Point p) { return test::Found(CirclesThroughPointTangentToLine(p, 2, kXAxis)); };
  const test::SolutionCase<Point> cases[] = {
      {"P above the line: the offset below gives nothing, the one above two",
       through({3, 1}),
       {{3 + kRoot3, 2}, {3 - kRoot3, 2}}},
      {"P below the line: the first offset answers", through({3, -1}), {{3 + kRoot3, -2}, {3 - kRoot3, -2}}},
      {"P on the line: one circle on each side", through({3, 0}), {{3, -2}, {3, 2}}},
      {"P 0.0005 off the line counts as on it", through({3, 0.0005}), {{3, -2}, {3, 2}}},
      {"P exactly 2R away: one", through({3, 4}), {{3, 2}}},
      {"P farther than 2R: none", through({3, 4.5}), {}},
  };
  // Loose tolerance: the 0.0005 case expects the on-line answers (3, ±2), which are about 0.0005
  // off the exact centres for that P.
  for (const auto& c : cases) test::ExpectSolutions(c, 1e-3);
}

// Only the count is fixed here. Each centre is then checked to lie R from P and to touch the
// circle, so the order of the solutions is not tested.
TEST(TangentCirclesTest, ThroughPointTangentToCircle) {
  struct Case {
    const char* name;
    Point p;
    double r;
    int32_t count;
  };
  const CircleTriple circle{0, 0, 2};
  const Case cases[] = {
      {"P outside, R reaching round it", {3, 0}, 1, 2},
      {"P outside, R large: outside and around", {3, 0}, 5, 4},
      {"P inside: only circles inside it", {0.5, 0}, 1, 2},
      {"P far away, R too small: none", {10, 0}, 1, 0},
  };
  for (const auto& c : cases) {
    const auto found = CirclesThroughPointTangentToCircle(c.p, c.r, circle);
    ASSERT_EQ(found.count, c.count) << c.name;
    for (const Point centre : found) {
      EXPECT_NEAR(Distance(centre, c.p), c.r, 1e-9) << c.name;
      EXPECT_TRUE(test::TouchesCircle({centre.x, centre.y, c.r}, circle)) << c.name;
    }
  }
}

// P is the point the circle must pass through, T the point where it must touch the entity, and
// found says whether any circle is expected.
struct AtPointCase {
  const char* name;
  Point p, t;
  ElementRecord entity;
  bool found;
};

// The circle passes through P and touches the entity's line or circle at T.
void ExpectTouchingAt(const std::optional<CircleTriple>& circle, const AtPointCase& c) {
  // ASSERT only leaves this helper, not the test. The early return below keeps a missing circle
  // from being dereferenced, and any later cases still run.
  ASSERT_EQ(circle.has_value(), c.found) << c.name;
  if (!circle) return;
  const Point centre{circle->cx, circle->cy};
  EXPECT_NEAR(Distance(centre, c.p), circle->r, 1e-9) << c.name;
  EXPECT_NEAR(Distance(centre, c.t), circle->r, 1e-9) << c.name;
  if (c.entity.kind == EntityKind::Line)
    EXPECT_TRUE(test::TouchesLine(*circle, LineTripleOf(c.entity))) << c.name;
  else
    EXPECT_TRUE(test::TouchesCircle(*circle, CircleTripleOf(c.entity))) << c.name;
}

TEST(TangentCirclesTest, TouchingALineAtAPoint) {
  // The false cases cover T beyond the segment's ends, P too close to T, P on the line itself and
  // an entity of the wrong kind. For the level case, a centre (4, k) gives 2² + (2 − k)² = k², so
  // k = 2, which is the circle the final check expects.
  const AtPointCase cases[] = {
      {"level line", {6, 2}, {4, 0}, LineElement({0, 0}, {10, 0}), true},
      {"slanted line, P below", {8, 1}, {5, 5}, LineElement({0, 0}, {10, 10}), true},
      {"steep line, P far out", {-30, 2}, {1, 3}, LineElement({0, 0}, {2, 6}), true},
      {"T off the segment", {6, 2}, {14, 0}, LineElement({0, 0}, {10, 0}), false},
      {"P within 0.01 of T", {4.004, 0.005}, {4, 0}, LineElement({0, 0}, {10, 0}), false},
      {"P on the line", {8, 0}, {4, 0}, LineElement({0, 0}, {10, 0}), false},
      {"entity is not a line", {6, 2}, {4, 0}, CircleElement({0, 0}, 4), false},
  };
  for (const auto& c : cases) ExpectTouchingAt(CircleTangentAtPointOnLine(c.p, c.t, c.entity), c);
  // Level line: the centre is straight above T, at the height that puts P on the circle.
  ExpectCircle(*CircleTangentAtPointOnLine({6, 2}, {4, 0}, LineElement({0, 0}, {10, 0})), {4, 2, 2}, "level");
}

// The clockwise arc from 90° to −90° passes through 0°, so T (5, 0) lies on it. The
// counter-clockwise arc from 0° to 90° never reaches 180°, so T (−5, 0) falls outside its sweep. P
// (5, 3) lies on the tangent x = 5 at T, where no circle through both points can touch there.
TEST(TangentCirclesTest, TouchingACircleAtAPoint) {
  const AtPointCase cases[] = {
      {"P outside", {8, 4}, {5, 0}, CircleElement({0, 0}, 5), true},
      {"P inside", {1, 1}, {0, 5}, CircleElement({0, 0}, 5), true},
      {"T on a clockwise arc", {8, 4}, {5, 0}, ArcElement(EntityKind::ArcCw, {0, 0}, 5, 90, -90), true},
      {"T off the arc's sweep", {-8, 4}, {-5, 0}, ArcElement(EntityKind::ArcCcw, {0, 0}, 5, 0, 90), false},
      {"T off the circle", {8, 4}, {6, 0}, CircleElement({0, 0}, 5), false},
      {"P on the tangent at T", {5, 3}, {5, 0}, CircleElement({0, 0}, 5), false},
      {"entity is a line", {8, 4}, {5, 0}, LineElement({5, -5}, {5, 5}), false},
  };
  for (const auto& c : cases) ExpectTouchingAt(CircleTangentAtPointOnCircle(c.p, c.t, c.entity), c);
  // The centre lies on the radius through T, at (x, 0). Equal distances to T and P give (x − 5)² =
  // (x − 8)² + 16, so 55 = 6x, x = 55/6 and r = 55/6 − 5 = 25/6.
  ExpectCircle(*CircleTangentAtPointOnCircle({8, 4}, {5, 0}, CircleElement({0, 0}, 5)), {55.0 / 6, 0, 25.0 / 6},
               "outside");
}

}  // namespace
}  // namespace zantor
