// The circle touching three objects: every variant (three lines, two lines and a circle, a line and
// two circles, three circles), the order of the solutions, each solution once, and the degenerate
// inputs that have none.
#include "geometry/tangent_circles3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construction_test_support.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::CircleElement;
using test::ExpectCircle;

struct TangentCase {
  const char* name;
  ElementRecord objects[3];
  std::vector<CircleTriple> expected;  // in order
};

bool Touches(const CircleTriple& c, const ElementRecord& e) {
  return e.kind == EntityKind::Line ? test::TouchesLine(c, LineTripleOf(e), 1e-6)
                                    : test::TouchesCircle(c, CircleTripleOf(e), 1e-6);
}

const double kSqrtHalf = std::sqrt(0.5);
// Two lines and a circle, lines y = x and y = -x + 2 (the centres all lie on x = 1 above the crossing):
// centre (1, t), R = (t - 1) / sqrt(2), touching the circle (1, 5, 1) from outside or around it.
const double kOutsideBelow = (4.0 + kSqrtHalf) / (1.0 + kSqrtHalf);
const double kOutsideAbove = (6.0 - kSqrtHalf) / (1.0 - kSqrtHalf);
const double kAroundBelow = (6.0 + kSqrtHalf) / (1.0 + kSqrtHalf);
const double kAroundAbove = (4.0 - kSqrtHalf) / (1.0 - kSqrtHalf);
CircleTriple OnXEquals1(double t) { return {1.0, t, (t - 1.0) * kSqrtHalf}; }
// A line y = 0 and circles (-3, 2, 1), (3, 2, 1): outside one and around the other, centre (x, 3x).
const double kMixedLow = (36.0 - std::sqrt(864.0)) / 2.0;
const double kMixedHigh = (36.0 + std::sqrt(864.0)) / 2.0;

TEST(TangentCircles3Test, SolutionsInSignPatternOrder) {
  const TangentCase cases[] = {
      {"triangle (0,0) (4,0) (0,3): three excircles, then the incircle, each once",
       {LineElement({0, 0}, {4, 0}), LineElement({4, 0}, {0, 3}), LineElement({0, 3}, {0, 0})},
       {{3, -3, 3}, {6, 6, 6}, {-2, 2, 2}, {1, 1, 1}}},
      {"lines y = x, y = -x + 2 and a circle above their crossing",
       {LineElement({0, 0}, {2, 2}), LineElement({0, 2}, {2, 0}), CircleElement({1, 5}, 1)},
       {OnXEquals1(kOutsideBelow), OnXEquals1(kOutsideAbove), OnXEquals1(kAroundBelow), OnXEquals1(kAroundAbove)}},
      {"the circle given first is still taken after the lines",
       {CircleElement({1, 5}, 1), LineElement({0, 0}, {2, 2}), LineElement({0, 2}, {2, 0})},
       {OnXEquals1(kOutsideBelow), OnXEquals1(kOutsideAbove), OnXEquals1(kAroundBelow), OnXEquals1(kAroundAbove)}},
      {"a line and two circles above it: the symmetric pattern is linear (one root)",
       {LineElement({-10, 0}, {10, 0}), CircleElement({-3, 2}, 1), CircleElement({3, 2}, 1)},
       {{0, 2, 2},
        {kMixedLow / 3, kMixedLow, kMixedLow},
        {kMixedHigh / 3, kMixedHigh, kMixedHigh},
        {-kMixedLow / 3, kMixedLow, kMixedLow},
        {-kMixedHigh / 3, kMixedHigh, kMixedHigh},
        {0, 6, 6}}},
      {"three parallel lines: none",
       {LineElement({0, 0}, {10, 0}), LineElement({0, 1}, {10, 1}), LineElement({0, 3}, {10, 3})},
       {}},
      {"two parallel lines and a circle out of their reach: none",
       {LineElement({0, 0}, {10, 0}), LineElement({0, 2}, {10, 2}), CircleElement({0, 10}, 1)},
       {}},
      {"three concentric circles: none",
       {CircleElement({0, 0}, 1), CircleElement({0, 0}, 2), CircleElement({0, 0}, 3)},
       {}},
  };
  for (const auto& c : cases) {
    const auto found = TangentCircles3(c.objects[0], c.objects[1], c.objects[2]);
    ASSERT_EQ(found.count, static_cast<int32_t>(c.expected.size())) << c.name;
    for (int32_t i = 0; i < found.count; ++i) ExpectCircle(found[i], c.expected[i], c.name, 1e-9);
  }
}

TEST(TangentCircles3Test, ThreeCirclesGiveEightDistinctTouchingCircles) {
  const ElementRecord objects[3] = {CircleElement({0, 0}, 1), CircleElement({10, 0}, 1), CircleElement({5, 8}, 1)};
  const auto found = TangentCircles3(objects[0], objects[1], objects[2]);
  ASSERT_EQ(found.count, 8);
  // All outside first, all inside last: the circumcircle of the centres shrunk and grown by 1.
  ExpectCircle(found[0], {5, 39.0 / 16, 89.0 / 16 - 1}, "outside all three");
  ExpectCircle(found[7], {5, 39.0 / 16, 89.0 / 16 + 1}, "around all three");
  for (int32_t i = 0; i < found.count; ++i) {
    for (const ElementRecord& e : objects) EXPECT_TRUE(Touches(found[i], e)) << i;
    for (int32_t j = 0; j < i; ++j)
      EXPECT_GT(std::fabs(found[i].cx - found[j].cx) + std::fabs(found[i].cy - found[j].cy) +
                    std::fabs(found[i].r - found[j].r),
                0.01)
          << i << " repeats " << j;
  }
}

TEST(TangentCircles3Test, EverySolutionTouchesAllThreeObjects) {
  const ElementRecord sets[][3] = {
      {LineElement({0, 0}, {7, 1}), CircleElement({2, 5}, 1.5), CircleElement({-4, 3}, 0.5)},
      {LineElement({-3, 0}, {5, 6}), LineElement({10, 0}, {0, -2}), CircleElement({4, -7}, 2)},
      {CircleElement({0, 0}, 5), CircleElement({1, 1}, 1), CircleElement({-2, -1}, 1.5)},
  };
  for (const auto& set : sets) {
    const auto found = TangentCircles3(set[0], set[1], set[2]);
    EXPECT_GT(found.count, 0);
    for (const CircleTriple& c : found) {
      EXPECT_GT(c.r, 0.0);
      for (const ElementRecord& e : set) EXPECT_TRUE(Touches(c, e)) << c.cx << ", " << c.cy << ", " << c.r;
    }
  }
}

}  // namespace
}  // namespace zantor
