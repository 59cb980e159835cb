// Offsets of one entity and of a whole contour, and the lines the query commands print.
#include <gtest/gtest.h>

#include <vector>

#include "edit_test_support.h"
#include "geometry/measurements.h"
#include "cam/offset_commands.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Ccw;
using test::CircleElement;
using test::Cw;
using test::Line;

// One offset case: the entity, the clicked point that picks the side, and the copy expected at
// distance 2.
struct OffsetCase {
  const char* name;
  ElementRecord entity;
  Point side;
  ElementRecord offset;
};

const OffsetCase kOffsetCases[] = {
    {"LineToTheLeft", Line({0, 0}, {10, 0}), {5, 3}, Line({0, 2}, {10, 2})},
    {"LineToTheRight", Line({0, 0}, {10, 0}), {5, -3}, Line({0, -2}, {10, -2})},
    {"ArcClickedInsideShrinks", Ccw({0, 0}, 5, 0, 90), {1, 1}, Ccw({0, 0}, 3, 0, 90)},
    {"ClockwiseArcClickedOutsideGrows", Cw({0, 0}, 5, 90, 0), {9, 9}, Cw({0, 0}, 7, 90, 0)},
    {"CircleClickedOutsideGrows", CircleElement({0, 0}, 5), {0, 8}, CircleElement({0, 0}, 7)},
};

class OffsetTableTest : public ::testing::TestWithParam<OffsetCase>, public test::DocFixture {};

TEST_P(OffsetTableTest, AddsTheCopyOnTheClickedSide) {
  const OffsetCase& c = GetParam();
  // The entity goes to slot 1 and its copy to slot 2 with one snapshot. A click inside an arc or
  // circle of radius 5 gives radius 5 - 2 = 3; a click outside gives 5 + 2 = 7.
  ASSERT_EQ(AppendElement(*doc, c.entity), 1);
  EXPECT_EQ(OffsetEntity(*doc, 1, c.side, 2), 2);
  test::ExpectDrawing(*doc, {c.entity, c.offset}, 1e-9);
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetTableTest, ::testing::ValuesIn(kOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EditOffsetTest : public ::testing::Test, public test::DocFixture {
 protected:
  // The entities added after the rectangle, as one closed chain through these corners.
  void ExpectOffsetRectangle(Point low, Point high) {
    const std::vector<ElementRecord> all = test::Entities(*doc);
    ASSERT_EQ(all.size(), 8u) << test::Describe(all);
    for (size_t k = 4; k < 8; ++k) {
      // Each new element must end where the next starts, with index 7 wrapping to 4, so the four
      // form a closed loop.
      EXPECT_LT(Distance(all[k].End(), all[k == 7 ? 4 : k + 1].Start()), 1e-9) << test::Describe(all);
      for (Point p : {all[k].Start(), all[k].End()}) {
        EXPECT_TRUE(std::fabs(p.x - low.x) < 1e-9 || std::fabs(p.x - high.x) < 1e-9) << test::Describe(all);
        EXPECT_TRUE(std::fabs(p.y - low.y) < 1e-9 || std::fabs(p.y - high.y) < 1e-9) << test::Describe(all);
      }
    }
  }
};

TEST_F(EditOffsetTest, ContourOffsetGrowsOrShrinksTheWholeOutline) {
  test::DrawRectangle(*doc);
  // Slot 1 is the bottom side, and the click at (5, -3) lies outside the 10 x 5 rectangle. Each
  // side moves out by 1, giving corners (-1, -1) and (11, 6).
  EXPECT_EQ(OffsetContour(*doc, 1, {5, -3}, 1), 4);
  ExpectOffsetRectangle({-1, -1}, {11, 6});
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

TEST_F(EditOffsetTest, ContourOffsetInsideFromAnotherSide) {
  test::DrawRectangle(*doc);
  // Picked by its right side (slot 2) from (9, 2), which is inside, the outline shrinks by 1 to
  // (1, 1) and (9, 4).
  EXPECT_EQ(OffsetContour(*doc, 2, {9, 2}, 1), 4);
  ExpectOffsetRectangle({1, 1}, {9, 4});
}

TEST(MeasurementTest, PointToPointInEveryQuadrant) {
  // From (0, 0) to (3, 4): dx 3, dy 4, length 5, direction 53.13 degrees and its complement 36.87.
  // Outside the first quadrant two angles follow the direction, as in 126.87, 53.13 and 36.87.
  EXPECT_EQ(PointDistanceReport({0, 0}, {3, 4}), "X:3.00000    Y:4.00000   长度:5.00000    角度:53.13010  36.86990");
  EXPECT_EQ(PointDistanceReport({1, 1}, {-2, 5}),
            "X:-3.00000    Y:4.00000   长度:5.00000    角度:126.86990  53.13010  36.86990");
  EXPECT_EQ(PointDistanceReport({0, 0}, {-3, -4}),
            "X:-3.00000    Y:-4.00000   长度:5.00000    角度:233.13010  36.86990  53.13010");
  EXPECT_EQ(PointDistanceReport({0, 0}, {3, -4}),
            "X:3.00000    Y:-4.00000   长度:5.00000    角度:306.86990  53.13010  36.86990");
  EXPECT_EQ(PointDistanceReport({0, 0}, {0, 2}), "X:0.00000    Y:2.00000   长度:2.00000    角度:90.00000  0.00000");
}

TEST(MeasurementTest, AngleBetweenLinesAndDistanceFromALine) {
  // Lines at 45 degrees report 45 and the supplement 135. Parallel lines running the same way
  // print only 0, while opposite directions print 180 and 0.
  EXPECT_EQ(LineAngleReport(Line({0, 0}, {10, 0}), Line({0, 0}, {10, 10})), "角度:45.00000   135.00000");
  EXPECT_EQ(LineAngleReport(Line({0, 0}, {10, 10}), Line({5, 0}, {0, 5})), "角度:90.00000   90.00000");
  EXPECT_EQ(LineAngleReport(Line({0, 0}, {10, 0}), Line({0, 3}, {4, 3})), "角度:0");
  EXPECT_EQ(LineAngleReport(Line({0, 0}, {10, 0}), Line({4, 3}, {0, 3})), "角度:180.00000   0.00000");
  EXPECT_EQ(PointLineDistanceReport({3, 4}, Line({0, 0}, {10, 0})), "距离:4.00000");
  // The line through (0, 2) and (2, 0) is x + y = 2, at 2 / sqrt 2 = 1.41421 from the origin.
  EXPECT_EQ(PointLineDistanceReport({0, 0}, Line({0, 2}, {2, 0})), "距离:1.41421");
}

TEST_F(EditOffsetTest, CutAreaIsTheContourLengthTimesTheHeight) {
  test::DrawRectangle(*doc);
  test::Draw(*doc, {Line({20, 0}, {30, 0})});
  // Slot 3 belongs to the 10 x 5 rectangle, whose outline is 30 long: 30 x 2.5 = 75. Slot 9 holds
  // nothing, which gives an empty string.
  EXPECT_EQ(CutAreaReport(*doc, 3, 2.5), "总面积:75平方毫米");
  EXPECT_EQ(CutAreaReport(*doc, 9, 2.5), "");
}

}  // namespace
}  // namespace zantor
