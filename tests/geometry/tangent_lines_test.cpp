// Tangent lines: common tangents of two circles, tangents from a point, tangents at an angle to a
// reference line and the segments drawn for them, including a tangent parallel to the reference.
#include "geometry/tangent_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construction_test_support.h"
#include "geometry/line_constructions.h"
#include "geometry/line_solvers.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::ExpectPoint;
using test::ExpectSegment;
using test::Radians;

const double kRoot2 = std::sqrt(2.0);
const double kHalfRoot2 = kRoot2 / 2.0;
// y of the touching points of the internal tangents of unit circles 10 apart (at x 0.2 and 9.8).
const double kInternalY = std::sqrt(0.96);

// The internal tangents cross at (5, 0), which is 5 from each centre. Each touching point then
// sits r²/d = 0.2 along the centre line, with y = √(1 − 0.04). Circles touching outside collapse
// both internal tangents to the single point (1, 0), which is still reported twice.
TEST(CommonTangentsTest, PairsInOrder) {
  auto tangents = [](CircleTriple c1, CircleTriple c2) { return test::Found(CommonTangents(c1, c2)); };
  const test::SolutionCase<Segment> cases[] = {
      {"disjoint equal circles: external pair (+y first), then the internal pair crossing at (5, 0)",
       tangents({0, 0, 1}, {10, 0, 1}),
       {{{0, 1}, {10, 1}},
        {{0, -1}, {10, -1}},
        {{0.2, kInternalY}, {9.8, -kInternalY}},
        {{0.2, -kInternalY}, {9.8, kInternalY}}}},
      {"circles touching outside: the internal pair is the touching point twice",
       tangents({0, 0, 1}, {2, 0, 1}),
       {{{0, 1}, {2, 1}}, {{0, -1}, {2, -1}}, {{1, 0}, {1, 0}}, {{1, 0}, {1, 0}}}},
      {"crossing circles: the external pair only",
       tangents({0, 0, 2}, {3, 0, 2}),
       {{{0, 2}, {3, 2}}, {{0, -2}, {3, -2}}}},
      {"one circle inside the other: none", tangents({0, 0, 5}, {1, 0, 1}), {}},
      {"concentric circles: none", tangents({0, 0, 1}, {0, 0, 3}), {}},
  };
  for (const auto& c : cases) test::ExpectSolutions(c);
}

TEST(TangentPointsFromPointTest, OutsideOnAndInside) {
  struct Case {
    const char* name;
    Point p;
    std::vector<Point> expected;
  };
  // From (2, 0) to the unit circle, the touching points lie at x = r²/d = 0.5 with y = ±√(1 −
  // 0.25). For (1.0004, 0), the squared distance less r² is about 0.0008, under the 0.001 the case
  // name gives, so that point counts as on the circle.
  const double h = std::sqrt(0.75);
  const Case cases[] = {
      {"outside: two touching points, +y first", {2, 0}, {{0.5, h}, {0.5, -h}}},
      {"on the circle: none", {1, 0}, {}},
      {"0.0004 outside: q below 0.001, none", {1.0004, 0}, {}},
      {"inside: none", {0.5, 0}, {}},
  };
  for (const auto& c : cases) {
    const auto found = TangentPointsFromPoint(c.p, {0, 0, 1});
    ASSERT_EQ(found.count, static_cast<int32_t>(c.expected.size())) << c.name;
    for (int32_t i = 0; i < found.count; ++i) ExpectPoint(found[i], c.expected[i], c.name);
    // There is one segment per touching point, so no case may have segments without touching
    // points, or the other way round.
    EXPECT_EQ(TangentSegmentsFromPoint(c.p, {0, 0, 1}).count, found.count) << c.name;
  }
  // The segments run from the given point to the touching points, in the same order as the points.
  const auto segments = TangentSegmentsFromPoint({2, 0}, {0, 0, 1});
  ExpectSegment(segments[1], {{2, 0}, {0.5, -h}}, "from the point to the second touching point");
}

// Each segment runs from the touching point to where the tangent meets the reference. At 45°, the
// unit circle's upper tangent y = x + √2 touches at (−√2/2, √2/2) and meets the x axis at −√2.
// When the tangent is parallel to the reference there is no meeting point, so the segment is 2r
// long and centred on the touching point. With r = 2 that gives length 4, from (−2√2, 0) to (0,
// 2√2).
TEST(TangentSegmentsAtAngleTest, FromTouchingPointToReference) {
  auto segments = [](CircleTriple circle, LineTriple reference, double degrees) {
    return test::Found(TangentSegmentsAtAngle(circle, reference, Radians(degrees)));
  };
  const test::SolutionCase<Segment> cases[] = {
      {"45 degrees to the x axis: the upper tangent first",
       segments({0, 0, 1}, kXAxisLine, 45),
       {{{-kHalfRoot2, kHalfRoot2}, {-kRoot2, 0}}, {{kHalfRoot2, -kHalfRoot2}, {kRoot2, 0}}}},
      {"90 degrees: vertical tangents, left first",
       segments({0, 5, 1}, kXAxisLine, 90),
       {{{-1, 5}, {-1, 0}}, {{1, 5}, {1, 0}}}},
      {"0 degrees: tangents parallel to the reference get 2r centred on the touching point",
       segments({0, 5, 1}, kXAxisLine, 0),
       {{{-1, 6}, {1, 6}}, {{-1, 4}, {1, 4}}}},
      {"180 degrees to a slanted reference: parallel as well",
       segments({0, 0, 2}, LineThrough({0, 0}, {1, 1}), 180),
       {{{-2 * kRoot2, 0}, {0, 2 * kRoot2}}, {{0, -2 * kRoot2}, {2 * kRoot2, 0}}}},
  };
  for (const auto& c : cases) test::ExpectSolutions(c);
}

// The angles −60, 300, 480 and −240 all differ from 120 by a whole number of half turns, so they
// must give the same lines in the same order. Only a and c are compared.
TEST(TangentSegmentsAtAngleTest, WholeAndHalfTurnsGiveTheSameLines) {
  const CircleTriple circle{3, 4, 2};
  const LineTriple reference = LineThrough({0, 0}, {5, 2});
  const auto base = TangentLinesAtAngle(circle, reference, Radians(120));
  for (const double degrees : {-60.0, 300.0, 480.0, -240.0}) {
    const auto turned = TangentLinesAtAngle(circle, reference, Radians(degrees));
    ASSERT_EQ(turned.count, 2) << degrees;
    for (int32_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(turned[i].a, base[i].a, 1e-9) << degrees;
      EXPECT_NEAR(turned[i].c, base[i].c, 1e-9) << degrees;
    }
  }
  // Each base line must lie exactly r from the centre, which shows that it touches the circle.
  for (const LineTriple& line : base) EXPECT_NEAR(PointLineDistance(line, {circle.cx, circle.cy}), circle.r, 1e-9);
}

}  // namespace
}  // namespace zantor
