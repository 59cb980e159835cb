// The crossing-point list: points on both entities only, the 200-point limit, the large-drawing stop
// and recomputation only when stale.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/cross_points.h"
#include "geometry_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Radians;

class CrossPointsTest : public ::testing::Test, public test::DocFixture {};

void ExpectPoint(const std::vector<Point>& points, size_t i, Point expected) {
  ASSERT_LT(i, points.size());
  EXPECT_NEAR(points[i].x, expected.x, 1e-9) << i;
  EXPECT_NEAR(points[i].y, expected.y, 1e-9) << i;
}

TEST_F(CrossPointsTest, OnlyPointsOnBothEntitiesInSlotPairOrder) {
  AddLine(*doc, -10, 0, 10, 0);   // 1
  AddLine(*doc, 20, -5, 20, 5);   // 2: its line meets 1's beyond 1's end
  AddCircle(*doc, 0, 0, 5);       // 3: cut twice by 1
  AddLine(*doc, -10, 5, 10, 5);   // 4: touches 3 at the top, parallel to 1
  ComputeCrossPoints(*doc);
  const std::vector<Point>& points = doc->crossPoints;
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points, 0, {5, 0});   // pair (1, 3): the end side of line 1 first
  ExpectPoint(points, 1, {-5, 0});
  ExpectPoint(points, 2, {0, 5});   // pair (3, 4)
}

TEST_F(CrossPointsTest, RectangleCornersCount) {
  AddLine(*doc, 0, 0, 10, 0);
  AddLine(*doc, 10, 0, 10, 5);
  AddLine(*doc, 10, 5, 0, 5);
  AddLine(*doc, 0, 5, 0, 0);
  ComputeCrossPoints(*doc);
  EXPECT_EQ(doc->crossPoints.size(), 4u);
}

TEST_F(CrossPointsTest, ThirtyCrossingLinesStopAtTheCapacity) {
  // 30 long lines at 6 degree steps through nearby points: all 435 pairs cross on both segments.
  for (int k = 0; k < 30; ++k) {
    const Point through{0.1 * k, 0};
    const Point half{100 * std::cos(Radians(6 * k)), 100 * std::sin(Radians(6 * k))};
    ASSERT_GT(AddLine(*doc, through.x - half.x, through.y - half.y, through.x + half.x, through.y + half.y), 0);
  }
  ComputeCrossPoints(*doc);
  EXPECT_EQ(static_cast<int32_t>(doc->crossPoints.size()), kCrossPointCapacity);
}

TEST_F(CrossPointsTest, LargeDrawingsShowNone) {
  AddLine(*doc, -10, 0, 10, 0);
  AddLine(*doc, 0, -10, 0, 10);
  ComputeCrossPoints(*doc);
  ASSERT_EQ(doc->crossPoints.size(), 1u);

  doc->entities[1001] = doc->entities[1];  // a gap at 1000, as an imported program leaves them
  ComputeCrossPoints(*doc);
  EXPECT_TRUE(doc->crossPoints.empty());
  doc->entities[1001] = {};
  for (int k = 3; k <= 1000; ++k) ASSERT_GT(AddLine(*doc, k, 100, k, 101), 0);
  ASSERT_TRUE(doc->entities[1000].Occupied());
  ComputeCrossPoints(*doc);
  EXPECT_TRUE(doc->crossPoints.empty());
}

TEST_F(CrossPointsTest, TheWorkingSlotAboveTheDrawingTakesPart) {
  AddLine(*doc, -10, 0, 10, 0);
  doc->entities[kSelectionWorkSlot] = doc->entities[1];
  doc->entities[kSelectionWorkSlot].geom = LineElement({0, -10}, {0, 10}).geom;
  ComputeCrossPoints(*doc);
  EXPECT_EQ(doc->crossPoints.size(), 1u);
}

TEST_F(CrossPointsTest, CurrentCrossPointsRecomputesOnlyWhenStale) {
  AddLine(*doc, -10, 0, 10, 0);
  AddLine(*doc, 0, -10, 0, 10);
  EXPECT_TRUE(doc->crossPointsStale);
  EXPECT_EQ(CurrentCrossPoints(*doc).size(), 1u);
  EXPECT_FALSE(doc->crossPointsStale);

  // A change the store did not see is not picked up: the cached list is returned as it is.
  doc->entities[2].kind = EntityKind::Empty;
  EXPECT_EQ(CurrentCrossPoints(*doc).size(), 1u);

  AddLine(*doc, 5, -10, 5, 10);
  EXPECT_EQ(CurrentCrossPoints(*doc).size(), 1u);  // rebuilt: slot 2 is gone, the new line crosses 1

  doc->refreshCrossPoints = false;
  AddLine(*doc, -5, -10, -5, 10);
  EXPECT_EQ(CurrentCrossPoints(*doc).size(), 1u);  // bulk mode: no rebuild until asked
  ComputeCrossPoints(*doc);
  EXPECT_EQ(doc->crossPoints.size(), 2u);
}

}  // namespace
}  // namespace zantor
