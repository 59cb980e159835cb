// Fillets and chamfers at corners, their pick, and their whole-drawing variants.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "edit_test_support.h"
#include "geometry/chamfer.h"
#include "geometry/corner.h"
#include "geometry/fillet.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Ccw;
using test::Cw;
using test::Line;
using test::OnCircle;

struct FilletCase {
  const char* name;
  // Slot 1 is the first element appended and slot 2 the second.
  std::vector<ElementRecord> drawing;  // the corner is slots 1 and 2
  double r;
  // On success the fillet arc follows the two trimmed elements, in slot 3.
  std::vector<ElementRecord> after;  // empty: refused, nothing changed
  // The origin code expected on the fillet arc; 0 where the fillet is refused.
  int32_t origin;
};

// A line into (10, 0) from the west and an arc of (20, 0) leaving it clockwise to the north: the
// radius-2 fillet lies above the line and outside the circle, its centre 12 from (20, 0).
const double kArcFilletX = 20 - std::sqrt(12.0 * 12.0 - 4.0);
// The arc is met on the ray from (20, 0) towards the fillet centre, at 10 of those 12 units.
const Point kOnArc = Point{20, 0} + (10.0 / 12.0) * (Point{kArcFilletX, 2} - Point{20, 0});

const FilletCase kFilletCases[] = {
    {"RightAngleOfTwoLines", {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10})}, 2,
     {Line({0, 0}, {8, 0}), Line({10, 2}, {10, 10}), Ccw({8, 2}, 2, -90, 0)}, 10},
    {"LinesMeetingAtTheirStartsAreTurned", {Line({10, 0}, {0, 0}), Line({10, 0}, {10, 10})}, 2,
     {Line({8, 0}, {0, 0}), Line({10, 10}, {10, 2}), Cw({8, 2}, 2, 0, -90)}, 10},
    {"ObtuseCorner", {Line({0, 0}, {10, 0}), Line({10, 0}, {20, 10})}, 1,
     {Line({0, 0}, {10 - std::tan(std::numbers::pi / 8), 0}),
      Line(Point{10, 0} + std::tan(std::numbers::pi / 8) * Point{std::sqrt(0.5), std::sqrt(0.5)}, {20, 10}),
      Ccw({10 - std::tan(std::numbers::pi / 8), 1}, 1, -90, -45)},
     10},
    {"LineIntoAnArc", {Line({0, 0}, {10, 0}), Cw({20, 0}, 10, 180, 90)}, 2,
     {Line({0, 0}, {kArcFilletX, 0}), ElementRecord{EntityKind::ArcCw, {20, 0, 10, kOnArc.x, kOnArc.y, 20, 10}},
      ElementRecord{EntityKind::ArcCcw, {kArcFilletX, 2, 2, kArcFilletX, 0, kOnArc.x, kOnArc.y}}},
     11},
    {"RadiusLargerThanBothLinesIsRefused", {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10})}, 20, {}, 0},
    {"RadiusNotAboveTheMinimumIsRefused", {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10})}, 0.01, {}, 0},
};

class FilletTableTest : public ::testing::TestWithParam<FilletCase>, public test::DocFixture {};

// A refusal must leave every element exactly as it was (tolerance 0) and add no history step; a
// success adds one.
TEST_P(FilletTableTest, PutsTheArcInTheCornerOrChangesNothing) {
  const FilletCase& c = GetParam();
  for (const ElementRecord& e : c.drawing) ASSERT_GT(AppendElement(*doc, e), 0);
  const int32_t arc = Fillet(*doc, 1, 2, c.r);
  if (c.after.empty()) {
    EXPECT_EQ(arc, -1);
    test::ExpectDrawing(*doc, c.drawing, 0);
    EXPECT_EQ(doc->history.historyCurrent, 0);
    return;
  }
  EXPECT_EQ(arc, 3);
  test::ExpectDrawing(*doc, c.after, 1e-9);
  EXPECT_EQ(doc->entities[3].origin, c.origin);
  // The sum compares the two references without fixing which of them comes first.
  EXPECT_EQ(doc->entities[3].refs[0] + doc->entities[3].refs[1],
            ReferenceCode(*doc, 1) + ReferenceCode(*doc, 2));
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilletTableTest, ::testing::ValuesIn(kFilletCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChamferCase {
  const char* name;
  std::vector<ElementRecord> drawing;
  // Distance cut back from the corner along each leg.
  double d;
  bool done;
};

// A leg of length 10 leaving the corner (10, 0) at the given angle.
ElementRecord LegAt(double degrees) { return Line({10, 0}, OnCircle({10, 0}, 10, degrees)); }

const ChamferCase kChamferCases[] = {
    {"RightAngle", {Line({0, 0}, {10, 0}), LegAt(90)}, 2, true},
    {"HalfADegreeOff", {Line({0, 0}, {10, 0}), LegAt(90.5)}, 2, true},
    {"HalfADegreeUnder", {Line({0, 0}, {10, 0}), LegAt(89.5)}, 2, true},
    {"EightyNineDegreesIsRefused", {Line({0, 0}, {10, 0}), LegAt(89)}, 2, false},
    {"NinetyOneDegreesIsRefused", {Line({0, 0}, {10, 0}), LegAt(91)}, 2, false},
    {"ThreeQuarterTurnApart", {Line({0, 0}, {10, 0}), LegAt(-90)}, 2, true},
    {"DistanceLongerThanALegIsRefused", {Line({0, 0}, {10, 0}), LegAt(90)}, 11, false},
    {"ALineAndAnArcAreRefused", {Line({0, 0}, {10, 0}), Ccw({10, 5}, 5, -90, 0)}, 2, false},
};

class ChamferTableTest : public ::testing::TestWithParam<ChamferCase>, public test::DocFixture {};

TEST_P(ChamferTableTest, CutsTheRightAngledCornerOnly) {
  const ChamferCase& c = GetParam();
  for (const ElementRecord& e : c.drawing) ASSERT_GT(AppendElement(*doc, e), 0);
  // The slots are passed in reverse order to show the order of the pair does not matter.
  EXPECT_EQ(Chamfer(*doc, 2, 1, c.d), c.done);
  if (!c.done) {
    test::ExpectDrawing(*doc, c.drawing, 0);
    return;
  }
  const ElementRecord& leg = c.drawing[1];
  // The leg is 10 long, so the cut point lies d / 10 of the way along it from the corner.
  const Point onLeg = Point{10, 0} + (c.d / 10) * (leg.End() - leg.Start());
  // The chamfer line is appended after the two trimmed lines.
  test::ExpectDrawing(*doc, {Line({0, 0}, {10 - c.d, 0}), Line(onLeg, leg.End()), Line({10 - c.d, 0}, onLeg)}, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChamferTableTest, ::testing::ValuesIn(kChamferCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EditCornerTest : public ::testing::Test, public test::DocFixture {};

TEST_F(EditCornerTest, PickTakesTheNearestEndAndItsNearestNeighbour) {
  test::DrawRectangle(*doc);
  const auto pick = PickCorner(*doc, {9.5, 0.3});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->first, 1);
  EXPECT_EQ(pick->second, 2);
  const auto other = PickCorner(*doc, {0.2, 4});
  ASSERT_TRUE(other);
  EXPECT_EQ(other->first, 3) << "the corner (0, 5) ends line 3 before it starts line 4";
  EXPECT_EQ(other->second, 4);

  test::Draw(*doc, {Line({50, 50}, {60, 50})});
  // A lone line has no neighbouring end to pair with, so no corner is picked.
  EXPECT_FALSE(PickCorner(*doc, {59, 50})) << "a lone line has no corner";
}

TEST_F(EditCornerTest, AFilletTheTableCannotHoldLeavesTheCornerAsItWas) {
  test::DrawRectangle(*doc);
  // Every slot up to kMaxEntitySlot is filled, and nextSlot is set past it, so the fillet arc has
  // no slot to go in.
  for (int32_t slot = 5; slot <= kMaxEntitySlot; ++slot) {
    doc->entities[slot] = doc->entities[1];
    doc->entities[slot].geom = Line({100, 1.0 * slot}, {101, 1.0 * slot}).geom;
  }
  doc->nextSlot = kMaxEntitySlot + 1;
  // The refusal posts a message and trims neither line; the chamfer is refused in the same way.
  EXPECT_EQ(Fillet(*doc, 1, 2, 1), -1);
  EXPECT_TRUE(ui.SawMessage("图段太多!"));
  EXPECT_TRUE(test::Same(doc->entities[1].Element(), Line({0, 0}, {10, 0})));
  EXPECT_TRUE(test::Same(doc->entities[2].Element(), Line({10, 0}, {10, 5})));
  EXPECT_FALSE(Chamfer(*doc, 1, 2, 1));
  EXPECT_TRUE(test::Same(doc->entities[1].Element(), Line({0, 0}, {10, 0})));
}

TEST_F(EditCornerTest, FilletAllRoundsEveryCornerOnceAndSkipsTangentJoins) {
  test::DrawRectangle(*doc);
  test::Draw(*doc, {Line({20, 0}, {30, 0}), Ccw({30, 5}, 5, -90, 0)});  // already tangent
  // The four rectangle lines gain four fillets, making 8, plus the untouched line and arc, 10; the
  // tangent join at (30, 0) is not counted.
  EXPECT_EQ(FilletAll(*doc, 1), 4);
  EXPECT_EQ(test::Entities(*doc).size(), 10u);
  // At radius 1 the bottom line loses 1 at each end.
  EXPECT_TRUE(test::Same(doc->entities[1].Element(), Line({1, 0}, {9, 0}))) << test::Describe(test::Entities(*doc));
  EXPECT_TRUE(test::Same(doc->entities[6].Element(), Ccw({30, 5}, 5, -90, 0)));
  // The whole pass adds a single history step.
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

TEST_F(EditCornerTest, ChamferAllCutsEveryCornerOfTheClosedContour) {
  test::DrawRectangle(*doc);
  EXPECT_EQ(ChamferAll(*doc, 1), 4);
  const std::vector<ElementRecord> all = test::Entities(*doc);
  ASSERT_EQ(all.size(), 8u);
  double perimeter = 0;
  for (const ElementRecord& e : all) perimeter += Distance(e.Start(), e.End());
  // Each of the four corners takes 1 off each leg (30 - 8) and adds a diagonal of sqrt(2).
  EXPECT_NEAR(perimeter, 30 - 8 + 4 * std::sqrt(2.0), 1e-9);
}

}  // namespace
}  // namespace zantor
