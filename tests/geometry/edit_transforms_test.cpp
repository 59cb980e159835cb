// Move, rotate, scale and mirror of the selection, overlap merging and unit conversion.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "edit_test_support.h"
#include "geometry/merge_overlaps.h"
#include "geometry/transforms_selection.h"
#include "geometry/unit_conversion.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::CircleElement;
using test::Ccw;
using test::Cw;
using test::Line;
constexpr double kPi = std::numbers::pi;

class EditTransformTest : public ::testing::Test, public test::DocFixture {
 protected:
  // Draws four lines counter-clockwise from low, in the next four slots.
  void Square(Point low, double side) {
    test::Draw(*doc, {Line(low, low + Point{side, 0}), Line(low + Point{side, 0}, low + Point{side, side}),
                      Line(low + Point{side, side}, low + Point{0, side}), Line(low + Point{0, side}, low)});
  }
  // Selects every slot drawn so far, 1 to nextSlot - 1.
  void SelectAll() {
    for (int32_t slot = 1; slot < doc->nextSlot; ++slot) doc->selectionList.push_back(slot);
  }
};

TEST_F(EditTransformTest, TranslateMovesOrAddsCopiesWithTheirPoints) {
  test::Draw(*doc, {Line({0, 0}, {1, 0}), Ccw({0, 0}, 2, 0, 90)});
  AddPoint(*doc, 5, 5);
  SelectAll();
  doc->pointSelectionList = {0};
  // Makes two copies of the two selected entities, the k-th shifted by k times (10, 1), and
  // returns 4. The selected point is copied too, and the third point, (25, 7), is point 0 shifted
  // twice.
  EXPECT_EQ(TranslateSelection(*doc, 10, 1, 2), 4);
  test::ExpectDrawing(*doc, {Line({0, 0}, {1, 0}), Ccw({0, 0}, 2, 0, 90), Line({10, 1}, {11, 1}),
                             Ccw({10, 1}, 2, 0, 90), Line({20, 2}, {21, 2}), Ccw({20, 2}, 2, 0, 90)});
  ASSERT_EQ(doc->pointCount, 3);
  EXPECT_EQ(doc->pointXY[2], (Point{25, 7}));

  // With zero copies the selection, still slots 1 and 2, moves in place, and the selected point
  // moves with it. Each call writes one snapshot.
  EXPECT_EQ(TranslateSelection(*doc, -1, 0, 0), 2);
  EXPECT_TRUE(test::Same(doc->entities[1].Element(), Line({-1, 0}, {0, 0})));
  EXPECT_EQ(doc->pointXY[0], (Point{4, 5}));
  EXPECT_EQ(doc->history.historyCurrent, 2);
}

TEST_F(EditTransformTest, RotatingASquareWithThreeCopiesMergesTheSharedEdges) {
  Square({0, 0}, 10);
  SelectAll();
  // Three copies are turned by 90, 180 and 270 degrees about a corner. The return counts the 12
  // copies; 4 originals + 12 - 4 duplicates leaves 12.
  EXPECT_EQ(RotateSelection(*doc, {0, 0}, kPi / 2, 3), 12);
  // Four squares around the origin: the eight outer half-sides stay apart where they only touch, the
  // four inner edges were each drawn twice.
  EXPECT_EQ(test::Entities(*doc).size(), 12u) << test::Describe(test::Entities(*doc));
}

TEST_F(EditTransformTest, RotatingASquareAboutItsCentreLeavesOneSquare) {
  Square({0, 0}, 10);
  SelectAll();
  // Turned about its own centre, every copy lands on the square, so merging leaves the four
  // original sides.
  RotateSelection(*doc, {5, 5}, kPi / 2, 3);
  EXPECT_EQ(test::Entities(*doc).size(), 4u) << test::Describe(test::Entities(*doc));
}

TEST_F(EditTransformTest, RotateInPlaceTurnsTheEntities) {
  test::Draw(*doc, {Line({1, 0}, {2, 0})});
  SelectAll();
  // With no copies, the line itself turns 90 degrees about the origin.
  RotateSelection(*doc, {0, 0}, kPi / 2, 0);
  test::ExpectDrawing(*doc, {Line({0, 1}, {0, 2})}, 1e-12);
}

TEST_F(EditTransformTest, ScaleRefusesAFactorOfZeroOrBelow) {
  test::Draw(*doc, {Ccw({2, 0}, 1, 0, 90)});
  SelectAll();
  // Zero, negative and NaN factors return false, change nothing and write no snapshot.
  for (double factor : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(ScaleSelection(*doc, {0, 0}, factor)) << factor;
    test::ExpectDrawing(*doc, {Ccw({2, 0}, 1, 0, 90)});
  }
  EXPECT_EQ(doc->history.historyCurrent, 0);
  // Scaling by 3 about (1, 0) moves the centre (2, 0) to (1, 0) + 3 * (1, 0) = (4, 0) and makes
  // the radius 3.
  EXPECT_TRUE(ScaleSelection(*doc, {1, 0}, 3));
  test::ExpectDrawing(*doc, {Ccw({4, 0}, 3, 0, 90)});
}

TEST_F(EditTransformTest, MirroringAnArcTurnsItTheOtherWay) {
  test::Draw(*doc, {Ccw({0, 5}, 2, 0, 90), Line({0, 0}, {3, 3})});
  SelectAll();
  // Mirroring in the x axis without keeping replaces both entities. The arc's centre goes to (0,
  // -5), and it runs clockwise from 0 to -90 degrees.
  EXPECT_EQ(MirrorSelection(*doc, {-1, 0}, {1, 0}, false), 2);
  test::ExpectDrawing(*doc, {Cw({0, -5}, 2, 0, -90), Line({0, 0}, {3, -3})});
}

TEST_F(EditTransformTest, MirrorWithKeepCompletesACircleAndKeepsBothHalves) {
  test::Draw(*doc, {Ccw({0, 0}, 5, 0, 180), CircleElement({20, 0}, 1)});
  SelectAll();
  EXPECT_EQ(MirrorSelection(*doc, {-10, 0}, {10, 0}, true), 2);
  // The lower half is no duplicate of the upper one (merging turns it counter-clockwise); the image of
  // the circle is the circle again and goes.
  test::ExpectDrawing(*doc, {Ccw({0, 0}, 5, 0, 180), CircleElement({20, 0}, 1), Ccw({0, 0}, 5, 180, 360)});
}

struct MergeCase {
  const char* name;
  std::vector<ElementRecord> drawing;
  std::vector<ElementRecord> after;
};

// A line or arc on the same support collapses when the other contains or overlaps it, in either
// direction. Touching only at an end, a 0.02 gap or a different radius keeps both.
const MergeCase kMergeCases[] = {
    {"ContainedLineGoes", {Line({0, 0}, {10, 0}), Line({2, 0}, {5, 0})}, {Line({0, 0}, {10, 0})}},
    {"ReversedDuplicateLineGoes", {Line({0, 0}, {10, 0}), Line({10, 0}, {0, 0})}, {Line({0, 0}, {10, 0})}},
    {"OverlappingLinesJoin", {Line({0, 0}, {10, 10}), Line({5, 5}, {15, 15})}, {Line({0, 0}, {15, 15})}},
    {"OverlapBeforeTheStartJoins", {Line({0, 5}, {0, 10}), Line({0, 12}, {0, 2})}, {Line({0, 2}, {0, 12})}},
    {"LinesTouchingEndToEndStay", {Line({0, 0}, {10, 0}), Line({10, 0}, {20, 0})},
     {Line({0, 0}, {10, 0}), Line({10, 0}, {20, 0})}},
    {"ParallelLinesStay", {Line({0, 0}, {10, 0}), Line({0, 0.02}, {10, 0.02})},
     {Line({0, 0}, {10, 0}), Line({0, 0.02}, {10, 0.02})}},
    {"SameSweepArcGoes", {Ccw({0, 0}, 5, 0, 90), Cw({0, 0}, 5, 90, 0)}, {Ccw({0, 0}, 5, 0, 90)}},
    {"HalvesOfACircleStay", {Ccw({0, 0}, 5, 0, 180), Cw({0, 0}, 5, 0, -180)},
     {Ccw({0, 0}, 5, 0, 180), Ccw({0, 0}, 5, 180, 360)}},
    {"ContainedArcGoes", {Ccw({0, 0}, 5, 0, 180), Ccw({0, 0}, 5, 30, 60)}, {Ccw({0, 0}, 5, 0, 180)}},
    {"ArcInsideACircleGoes", {Cw({0, 0}, 5, 60, 30), CircleElement({0, 0}, 5)}, {CircleElement({0, 0}, 5)}},
    {"ArcAcrossACirclesStartGoes", {CircleElement({0, 0}, 5), Ccw({0, 0}, 5, 170, 190)}, {CircleElement({0, 0}, 5)}},
    {"OverlappingArcsJoin", {Ccw({0, 0}, 5, 0, 100), Ccw({0, 0}, 5, 80, 200)}, {Ccw({0, 0}, 5, 0, 200)}},
    {"ArcsCoveringTheCircleBecomeOne", {Ccw({0, 0}, 5, 0, 270), Ccw({0, 0}, 5, 180, 90)},
     {Ccw({0, 0}, 5, 0, 360)}},
    {"ArcsOfOtherCirclesStay", {Ccw({0, 0}, 5, 0, 90), Ccw({0, 0}, 5.1, 0, 90)},
     {Ccw({0, 0}, 5, 0, 90), Ccw({0, 0}, 5.1, 0, 90)}},
};

class MergeTableTest : public ::testing::TestWithParam<MergeCase>, public test::DocFixture {};

TEST_P(MergeTableTest, LeavesOneEntityWhereTwoOverlap) {
  const MergeCase& c = GetParam();
  for (const ElementRecord& e : c.drawing) ASSERT_GT(AppendElement(*doc, e), 0);
  MergeOverlaps(*doc);
  test::ExpectDrawing(*doc, c.after, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeTableTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTransformTest, MergeSkipsLargeDrawingsAndImportedPrograms) {
  test::Draw(*doc, {Line({0, 0}, {10, 0}), Line({0, 0}, {10, 0})});
  // With programImportShown set, the merge leaves even an exact duplicate alone.
  doc->programImportShown = 1;
  MergeOverlaps(*doc);
  EXPECT_EQ(test::Entities(*doc).size(), 2u);
  doc->programImportShown = 0;
  // 98 more lines make 100 entities, and the merge skips them. Erasing one leaves 99, and the
  // merge then removes the duplicate, leaving 98.
  for (int k = 3; k <= 100; ++k) ASSERT_GT(AppendElement(*doc, Line({0, 5.0 * k}, {1, 5.0 * k})), 0);
  MergeOverlaps(*doc);
  EXPECT_EQ(test::Entities(*doc).size(), 100u);
  EraseEntity(*doc, 100);
  MergeOverlaps(*doc);
  EXPECT_EQ(test::Entities(*doc).size(), 98u);
}

TEST_F(EditTransformTest, UnitConversionUsesTwentyFivePointFourMillimetresPerInch) {
  test::Draw(*doc, {Line({0, 0}, {10, 0}), Ccw({25.4, 0}, 25.4, 0, 90)});
  // Dividing every coordinate by 25.4 puts the arc about (1, 0) with radius 1. Converting back
  // restores the millimetre drawing, with two snapshots in all.
  ConvertMetricToImperial(*doc);
  test::ExpectDrawing(*doc, {Line({0, 0}, {10 / 25.4, 0}), Ccw({1, 0}, 1, 0, 90)}, 1e-12);
  ConvertImperialToMetric(*doc);
  test::ExpectDrawing(*doc, {Line({0, 0}, {10, 0}), Ccw({25.4, 0}, 25.4, 0, 90)}, 1e-12);
  EXPECT_NEAR(doc->entities[1].geom[kA], 0.0, 1e-12);
  EXPECT_NEAR(doc->entities[1].geom[kB], -10.0, 1e-12);
  EXPECT_EQ(doc->history.historyCurrent, 2);
}

}  // namespace
}  // namespace zantor
