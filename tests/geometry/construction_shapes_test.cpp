// Rectangle and regular polygon: side order, the rotation and the side of the opposite corner, the
// three polygon modes, typed sizes used as typed, and closure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "construction_test_support.h"
#include "geometry/shape_constructions.h"
#include "geometry_test_support.h"

namespace zantor {
namespace {

using test::ExpectPoint;
using test::ExpectSegment;
using test::OnCircle;
using test::Radians;

// The sides join head to tail and close exactly.
void ExpectClosedChain(const std::vector<Segment>& sides, const char* name) {
  ASSERT_FALSE(sides.empty()) << name;
  for (size_t i = 0; i < sides.size(); ++i) {
    const Segment& next = sides[(i + 1) % sides.size()];
    EXPECT_EQ(sides[i].end, next.start) << name << " side " << i;
  }
}

struct RectangleCase {
  const char* name;
  Point p;
  double rotationDegrees;
  double firstSideDegrees;  // direction of S -> A
};

TEST(RectangleSidesTest, FirstSideFollowsTheRotationOrTurnsBack) {
  const RectangleCase cases[] = {
      {"no rotation, corner up right", {4, 3}, 0, 0},
      {"no rotation, corner up left: the first side runs left", {-4, 3}, 0, 180},
      {"30 degrees, corner in front", OnCircle({0, 0}, 10, 50), 30, 30},
      {"30 degrees, corner on the -alpha side: away from the rotation", OnCircle({0, 0}, 10, 190), 30, 210},
      {"30 degrees, corner just behind the quarter turn", OnCircle({0, 0}, 10, 121), 30, 210},
  };
  for (const auto& c : cases) {
    const std::vector<Segment> sides = RectangleSides({0, 0}, c.p, Radians(c.rotationDegrees));
    ASSERT_EQ(sides.size(), 4u) << c.name;
    ExpectClosedChain(sides, c.name);
    ExpectPoint(sides[0].start, {0, 0}, c.name);
    ExpectPoint(sides[1].end, c.p, c.name);
    const Point first = sides[0].end - sides[0].start;
    const Point second = sides[1].end - sides[1].start;
    ExpectPoint(first * (1.0 / Length(first)), OnCircle({0, 0}, 1, c.firstSideDegrees), c.name);
    EXPECT_NEAR(Dot(first, second), 0.0, 1e-9) << c.name << " square corner";
  }
  for (const Segment& side : RectangleSides({2, 2}, {2, 2}, 0))
    EXPECT_EQ(side.start, side.end) << "corner on the start: four empty sides, which the store refuses";
  const auto plain = RectangleSides({1, 1}, {5, 4}, 0);
  ExpectSegment(plain[0], {{1, 1}, {5, 1}}, "S -> A");
  ExpectSegment(plain[2], {{5, 4}, {1, 4}}, "P -> B");
}

struct PolygonCase {
  const char* name;
  int32_t sides;
  double size;
  int32_t mode;
  double cornerRadius;  // distance of the corners from the centre
  Point centre;
};

TEST(RegularPolygonSidesTest, ModesAndTypedSizes) {
  const double pi = std::numbers::pi;
  const PolygonCase cases[] = {
      {"inscribed square of radius 10", 4, 10, 0, 10, {0, 0}},
      {"typed radius 12.7 is used as typed", 5, 12.7, 0, 12.7, {0, 0}},
      {"typed radius 0.8 draws a small hexagon", 6, 0.8, 0, 0.8, {0, 0}},
      {"circumscribed hexagon: sides 10 from the centre", 6, 10, 1, 10 / std::cos(pi / 6), {0, 0}},
      {"bottom-side square of side 10 from its right corner", 4, 10, 2, 5 * std::sqrt(2.0), {-5, 5}},
      {"bottom-side triangle of side 12.7", 3, 12.7, 2, 12.7 / std::sqrt(3.0), {-6.35, 12.7 / std::sqrt(12.0)}},
  };
  for (const auto& c : cases) {
    const std::vector<Segment> sides = RegularPolygonSides({0, 0}, c.sides, c.size, 0, c.mode);
    ASSERT_EQ(static_cast<int32_t>(sides.size()), c.sides) << c.name;
    ExpectClosedChain(sides, c.name);
    double lowest = 1e9;
    for (const Segment& s : sides) {
      EXPECT_NEAR(Distance(s.start, c.centre), c.cornerRadius, 1e-9) << c.name;
      EXPECT_GT(Cross(s.start - c.centre, s.end - c.centre), 0.0) << c.name << " counter-clockwise";
      lowest = std::min(lowest, std::max(s.start.y, s.end.y));
    }
    bool levelBottom = false;
    for (const Segment& s : sides)
      levelBottom |= std::fabs(s.start.y - s.end.y) < 1e-9 && std::fabs(s.start.y - lowest) < 1e-9;
    EXPECT_TRUE(levelBottom) << c.name << " bottom side level";
  }
  // Bottom-side mode: the given point is the right corner of the bottom side; the first side is the left one.
  const auto square = RegularPolygonSides({0, 0}, 4, 10, 0, 2);
  ExpectSegment(square[0], {{-10, 10}, {-10, 0}}, "first side");
  ExpectSegment(square[1], {{-10, 0}, {0, 0}}, "bottom side ends at the given point");
  // Inscribed square: the first corner lies at 315 degrees, the first side runs up the right.
  ExpectPoint(RegularPolygonSides({0, 0}, 4, 10, 0, 0)[0].start, OnCircle({0, 0}, 10, 315), "first corner");
  // A rotation turns the whole figure about the centre.
  ExpectPoint(RegularPolygonSides({0, 0}, 4, 10, Radians(45), 0)[0].start, {10, 0}, "rotated by 45 degrees");
}

TEST(RegularPolygonSidesTest, NothingForOtherModesAndTooFewSides) {
  EXPECT_TRUE(RegularPolygonSides({0, 0}, 4, 10, 0, 3).empty()) << "mode 3";
  EXPECT_TRUE(RegularPolygonSides({0, 0}, 4, 10, 0, -1).empty()) << "mode -1";
  EXPECT_TRUE(RegularPolygonSides({0, 0}, 2, 10, 0, 0).empty()) << "two sides";
  EXPECT_TRUE(RegularPolygonSides({0, 0}, 0, 10, 0, 0).empty()) << "no sides";
  EXPECT_TRUE(RegularPolygonSides({0, 0}, 1000000, 10, 0, 0).empty()) << "more sides than the table holds";
}

}  // namespace
}  // namespace zantor
