// Line constructions: parallels cut to the reference, bisectors cut to a quarter of the second line
// (along their own direction, so nearly level bisectors keep their length), lines from a point at an
// angle, across a direction and at an angle to a line, with typed lengths used as typed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construction_test_support.h"
#include "geometry/line_constructions.h"
#include "geometry/line_solvers.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::ExpectSegment;
using test::Radians;

TEST(ParallelSegmentsTest, SpanTheReference) {
  // Wraps the reference in a line element and turns the solution list into a vector for the case
  // table.
  auto parallels = [](Point s, Point e, double d) { return test::Found(ParallelSegments(LineElement(s, e), d)); };
  const test::SolutionCase<Segment> cases[] = {
      {"vertical x = 5 at 2: x = 3, then x = 7, same y range",
       parallels({5, 0}, {5, 10}, 2),
       {{{3, 0}, {3, 10}}, {{7, 0}, {7, 10}}}},
      {"vertical running down", parallels({5, 10}, {5, 0}, 2), {{{3, 10}, {3, 0}}, {{7, 10}, {7, 0}}}},
      {"level line: the one above first", parallels({0, 0}, {10, 0}, 2), {{{0, 2}, {10, 2}}, {{0, -2}, {10, -2}}}},
      {"level line running left: still above first",
       parallels({10, 0}, {0, 0}, 2),
       {{{10, 2}, {0, 2}}, {{10, -2}, {0, -2}}}},
      {"slanted: feet of the perpendiculars from the ends",
       parallels({0, 0}, {10, 10}, std::sqrt(2.0)),
       {{{-1, 1}, {9, 11}}, {{1, -1}, {11, 9}}}},
      {"degenerate line: none", parallels({1, 1}, {1.0001, 1}, 2), {}},
  };
  for (const auto& c : cases) test::ExpectSolutions(c);
}

TEST(ParallelLinesTest, TriplesAtTheDistance) {
  // This line through a 3-4-5 point has its normal well defined, so the distance from the origin
  // to each parallel must be exactly 2.5.
  const LineTriple line = LineThrough({0, 0}, {3, 4});
  const auto parallels = ParallelLines(line, 2.5);
  ASSERT_EQ(parallels.count, 2);
  for (const LineTriple& p : parallels) EXPECT_NEAR(PointLineDistance(p, {0, 0}), 2.5, 1e-12);
  // c / b serves as the height at x = 0, and the test requires the first parallel to carry the
  // larger value.
  EXPECT_GT(parallels[0].c / parallels[0].b, parallels[1].c / parallels[1].b) << "the first lies above (y at x = 0)";
}

TEST(BisectorSegmentsTest, CentredOnTheCrossingAlongEachBisector) {
  struct Lines {
    const char* name;
    double degrees1, degrees2;
    // The two expected bisector directions in degrees, in the order the result lists them.
    double expected[2];
  };
  const Lines table[] = {
      {"0 and 45 degrees", 0, 45, {22.5, 112.5}},
      {"0.5 and 1.5 degrees: nearly level bisector keeps its length", 0.5, 1.5, {1, 91}},
      {"-30 and 30 degrees: level and vertical", -30, 30, {0, 90}},
      {"80 and 120 degrees (slopes 80 and -60)", 80, 120, {10, 100}},
  };
  const Point crossing{3, -2};
  const double length2 = 20.0;
  for (const auto& c : table) {
    const Point d1{std::cos(Radians(c.degrees1)), std::sin(Radians(c.degrees1))};
    const Point d2{std::cos(Radians(c.degrees2)), std::sin(Radians(c.degrees2))};
    const ElementRecord l1 = LineElement(crossing - 5.0 * d1, crossing + 5.0 * d1);
    const ElementRecord l2 = LineElement(crossing - 0.5 * length2 * d2, crossing + 0.5 * length2 * d2);
    const auto found = BisectorSegments(l1, l2);
    ASSERT_EQ(found.count, 2) << c.name;
    for (int32_t i = 0; i < 2; ++i) {
      const Segment& s = found[i];
      test::ExpectPoint(0.5 * (s.start + s.end), crossing, c.name);
      EXPECT_NEAR(Distance(s.start, s.end), length2 / 2.0, 1e-9) << c.name << " half-extent a quarter of line 2";
      const Point run = s.end - s.start;
      // A cross product of the unit run with the expected unit direction near zero means the
      // bisector is parallel to it, in either sense.
      EXPECT_NEAR(std::fabs(Cross(run * (1.0 / Length(run)),
                                  {std::cos(Radians(c.expected[i])), std::sin(Radians(c.expected[i]))})),
                  0.0, 1e-9)
          << c.name << " bisector " << i;
      // This fixes the sense of the bisector; a level bisector, such as 0 degrees, passes with
      // run.y equal to 0.
      EXPECT_GE(run.y, 0.0) << c.name << " runs upward";
    }
  }
  // Parallel lines have no crossing and so give no bisectors.
  EXPECT_EQ(BisectorSegments(LineElement({0, 0}, {10, 0}), LineElement({0, 3}, {10, 3})).count, 0) << "parallel";
}

TEST(LineConstructionsTest, PointsDirectionsAndLengths) {
  struct Case {
    const char* name;
    Segment found, expected;
  };
  // This reference runs straight up (direction 90 degrees), which sets the base for the
  // angle-to-line cases.
  const ElementRecord upward = LineElement({7, 7}, {7, 12});
  const Case cases[] = {
      {"horizontal: the end takes the start's y", HorizontalLine({1, 2}, {5, 9}), {{1, 2}, {5, 2}}},
      {"vertical: the end takes the start's x", VerticalLine({1, 2}, {5, 9}), {{1, 2}, {1, 9}}},
      {"start, 30 degrees, length 2", LineAtAngle({1, 1}, Radians(30), 2), {{1, 1}, {1 + std::sqrt(3.0), 2}}},
      {"across 0 degrees at 10, length 4: from the clockwise side",
       LineAcrossDirection({0, 0}, 0, 10, 4),
       {{10, -2}, {10, 2}}},
      {"across 90 degrees at 3, typed length 0.8 used as typed",
       LineAcrossDirection({1, 1}, Radians(90), 3, 0.8),
       {{1.4, 4}, {0.6, 4}}},
      {"across with typed distance 12.7", LineAcrossDirection({0, 0}, 0, 12.7, 2), {{12.7, -1}, {12.7, 1}}},
      {"90 degrees to an upward line, length 2", LineAtAngleToLine({1, 1}, upward, Radians(90), 2), {{1, 1}, {-1, 1}}},
      {"-45 degrees to an upward line",
       LineAtAngleToLine({0, 0}, upward, Radians(-45), std::sqrt(2.0)),
       {{0, 0}, {1, 1}}},
  };
  for (const auto& c : cases) ExpectSegment(c.found, c.expected, c.name);
}

}  // namespace
}  // namespace zantor
