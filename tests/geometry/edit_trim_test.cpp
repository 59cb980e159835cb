// Trim, auto-trim and break on small drawings: which piece goes, what is left, what is new.
#include <gtest/gtest.h>

#include <vector>

#include "edit_test_support.h"
#include "geometry/break_at.h"
#include "geometry/cut_points.h"
#include "geometry/trim.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::CircleElement;
using test::Ccw;
using test::Cw;
using test::Line;

// One row of the trim table: the elements to append in order, the slot to trim, the click point,
// the expected outcome and the whole drawing expected afterwards.
struct TrimCase {
  const char* name;
  std::vector<ElementRecord> drawing;
  // Elements are appended in the order of `drawing`, and the first one lands in slot 1
  // (BreakTableTest asserts this), so slot 1 here is always the first element listed.
  int32_t slot;
  // Picks the piece between cut points that goes. It need not lie exactly on the entity: {15, 0.2}
  // and {4, -0.1} still select the line.
  Point click;
  TrimOutcome outcome;
  // Expected drawing in slot order. In Split cases the kept first piece stays in the trimmed slot,
  // and the new second piece comes last.
  std::vector<ElementRecord> after;
};

// A line from (0, 0) to (30, 0) crossed by two short verticals at x = 10 and x = 20.
const ElementRecord kLong = Line({0, 0}, {30, 0});
// Each vertical crosses kLong at one interior point, at x = 10 and x = 20.
const ElementRecord kCutAt10 = Line({10, -5}, {10, 5});
const ElementRecord kCutAt20 = Line({20, -5}, {20, 5});

// Worked rows: clicking at x = 15 between the cuts at 10 and 20 removes 10..20, leaving 0..10 in
// slot 1 and appending 20..30. The verticals at x = ±5 meet the radius-10 arcs where cos = ±0.5,
// at 60 and 120 degrees, so clicking at the top removes 60..120. On the circle cut at 0, 90, 180
// and 270, clicking at 45 removes 0..90, leaving the 270-degree arc from 90 round to 0.
const TrimCase kTrimCases[] = {
    {"BetweenTwoCrossingsSplitsTheLine", {kLong, kCutAt10, kCutAt20}, 1, {15, 0.2}, TrimOutcome::Split,
     {Line({0, 0}, {10, 0}), kCutAt10, kCutAt20, Line({20, 0}, {30, 0})}},
    {"BeforeTheFirstCrossingCutsTheStart", {kLong, kCutAt10, kCutAt20}, 1, {4, -0.1}, TrimOutcome::Shortened,
     {Line({10, 0}, {30, 0}), kCutAt10, kCutAt20}},
    {"AfterTheLastCrossingCutsTheEnd", {kLong, kCutAt10, kCutAt20}, 1, {29, 0}, TrimOutcome::Shortened,
     {Line({0, 0}, {20, 0}), kCutAt10, kCutAt20}},
    {"ALineCrossingNothingIsDeleted", {kLong, Line({0, 5}, {30, 5})}, 1, {15, 0}, TrimOutcome::Deleted,
     {Line({0, 5}, {30, 5})}},
    {"AnEndTouchingAnotherEntityDoesNotCut", {kLong, Line({30, 0}, {30, 10})}, 1, {15, 0}, TrimOutcome::Deleted,
     {Line({30, 0}, {30, 10})}},
    {"ACircleCrossedOnceIsDeleted", {CircleElement({0, 0}, 10), Line({0, 0}, {20, 0})}, 1, {0, 10},
     TrimOutcome::Deleted, {Line({0, 0}, {20, 0})}},
    {"ACircleCrossedTwiceLosesTheClickedArc", {CircleElement({0, 0}, 10), Line({-20, 0}, {20, 0})}, 1, {0, 10},
     TrimOutcome::Shortened, {Ccw({0, 0}, 10, 180, 360), Line({-20, 0}, {20, 0})}},
    {"ACircleClickedBelowKeepsTheUpperArc", {CircleElement({0, 0}, 10), Line({-20, 0}, {20, 0})}, 1, {0, -10},
     TrimOutcome::Shortened, {Ccw({0, 0}, 10, 0, 180), Line({-20, 0}, {20, 0})}},
    {"ACircleCutFourTimesRunsTheLongWayRound",
     {CircleElement({0, 0}, 10), Line({-20, 0}, {20, 0}), Line({0, -20}, {0, 20})}, 1, test::OnCircle({0, 0}, 10, 45),
     TrimOutcome::Shortened, {Ccw({0, 0}, 10, 90, 0), Line({-20, 0}, {20, 0}), Line({0, -20}, {0, 20})}},
    {"AClockwiseArcSplitsIntoItsEndPieces", {Cw({0, 0}, 10, 170, 10), Line({-5, 0}, {-5, 20}), Line({5, 0}, {5, 20})},
     1, {0, 10}, TrimOutcome::Split,
     {Cw({0, 0}, 10, 60, 10), Line({-5, 0}, {-5, 20}), Line({5, 0}, {5, 20}), Cw({0, 0}, 10, 170, 120)}},
    {"ACounterClockwiseArcSplitsIntoItsEndPieces",
     {Ccw({0, 0}, 10, 10, 170), Line({-5, 0}, {-5, 20}), Line({5, 0}, {5, 20})}, 1, {0, 10}, TrimOutcome::Split,
     {Ccw({0, 0}, 10, 10, 60), Line({-5, 0}, {-5, 20}), Line({5, 0}, {5, 20}), Ccw({0, 0}, 10, 120, 170)}},
};

// Combines the table parameter with DocFixture, which supplies the `doc` under edit.
class TrimTableTest : public ::testing::TestWithParam<TrimCase>, public test::DocFixture {};

TEST_P(TrimTableTest, LeavesTheExpectedDrawing) {
  const TrimCase& c = GetParam();
  // ASSERT stops the case if any append fails, so a bad setup is never mistaken for a wrong trim.
  for (const ElementRecord& e : c.drawing) ASSERT_GT(AppendElement(*doc, e), 0);
  EXPECT_EQ(Trim(*doc, c.slot, c.click), c.outcome);
  // Compares every remaining element, in slot order, within 1e-9.
  test::ExpectDrawing(*doc, c.after, 1e-9);
  // The count is 1 whether the trim deletes, shortens or splits, so a split makes one snapshot,
  // not one per piece.
  EXPECT_EQ(doc->history.historyCurrent, 1) << "one snapshot per trim";
}

// The case name becomes the test name, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTableTest, ::testing::ValuesIn(kTrimCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EditTrimTest : public ::testing::Test, public test::DocFixture {};

// kCutAt20 is drawn before kCutAt10, yet the cuts come back ordered from the line's start. The
// vertical at x = 10.0005 is only 0.0005 from x = 10 and merges with it, giving two cuts, not
// three. Slot 7 holds nothing, so it yields no cuts.
TEST_F(EditTrimTest, CutPointsRunAlongTheEntityAndMergeCloseOnes) {
  test::Draw(*doc, {Line({0, 0}, {30, 0}), kCutAt20, kCutAt10, Line({10.0005, -5}, {10.0005, 5})});
  const std::vector<Point> cuts = CollectCutPoints(*doc, 1);
  ASSERT_EQ(cuts.size(), 2u);
  EXPECT_NEAR(cuts[0].x, 10, 1e-9);
  EXPECT_NEAR(cuts[1].x, 20, 1e-9);
  EXPECT_TRUE(CollectCutPoints(*doc, 7).empty());
}

TEST_F(EditTrimTest, TheSecondPieceIsStoredBeforeTheEntityIsShortened) {
  test::Draw(*doc, {kLong, kCutAt10, kCutAt20});
  // Filling slots 4..kMaxEntitySlot and moving nextSlot past the end leaves no free slot for the
  // second piece of a split. Trim then returns Refused, slot 1 still holds the full kLong and no
  // snapshot is taken. The entity must therefore not be shortened before its new piece has a slot.
  for (int32_t slot = 4; slot <= kMaxEntitySlot; ++slot) doc->entities[slot] = doc->entities[2];
  doc->nextSlot = kMaxEntitySlot + 1;
  EXPECT_EQ(Trim(*doc, 1, {15, 0}), TrimOutcome::Refused);
  EXPECT_TRUE(test::Same(doc->entities[1].Element(), kLong));
  EXPECT_EQ(doc->history.historyCurrent, 0);
}

// Each line is crossed by the other only once, at its centre. AutoTrim removes both, returns 2 and
// records a single snapshot for the whole pass.
TEST_F(EditTrimTest, AutoTrimDeletesBothLinesOfACross) {
  test::Draw(*doc, {Line({-10, 0}, {10, 0}), Line({0, -10}, {0, 10})});
  EXPECT_EQ(AutoTrim(*doc), 2);
  test::ExpectDrawing(*doc, {});
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

// The bottom line overhangs the rectangle from x = 10 to x = 15. The far circle touches nothing.
// AutoTrim returns 0 here even though it cuts the overhang back to x = 10.
TEST_F(EditTrimTest, AutoTrimCutsOnlyTheOverhangOfARectangle) {
  test::Draw(*doc, {Line({0, 0}, {15, 0}), Line({10, 0}, {10, 5}), Line({10, 5}, {0, 5}), Line({0, 5}, {0, 0}),
                    CircleElement({30, 30}, 2)});
  EXPECT_EQ(AutoTrim(*doc), 0);
  // The overlap merge that follows turns the second of two opposite parallel lines round.
  test::ExpectDrawing(*doc, {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 5}), Line({0, 5}, {10, 5}),
                             Line({0, 0}, {0, 5}), CircleElement({30, 30}, 2)});
}

// The arc runs from (10, 0) at 180 degrees to (20, -10) at 270 degrees. It meets the triangle only
// at its start, so it is deleted and counted, and the triangle is left as it was.
TEST_F(EditTrimTest, AutoTrimDeletesAnArcTouchingTheRestOnce) {
  test::Draw(*doc, {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10}), Line({10, 10}, {0, 0}),
                    Ccw({20, 0}, 10, 180, 270)});
  EXPECT_EQ(AutoTrim(*doc), 1);
  test::ExpectDrawing(*doc, {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 10}), Line({10, 10}, {0, 0})});
}

// One break row: a single entity, the point to break at, and the expected two pieces.
struct BreakCase {
  const char* name;
  ElementRecord entity;
  // Projected onto the entity; the break falls at the foot of the projection, not at the point
  // itself.
  Point at;
  std::vector<ElementRecord> after;  // empty: refused
};

const BreakCase kBreakCases[] = {
    {"ALineAtAPointOffItSplitsAtTheFoot", Line({0, 0}, {10, 0}), {4, 3}, {Line({0, 0}, {4, 0}), Line({4, 0}, {10, 0})}},
    {"ASlantedLine", Line({0, 0}, {10, 10}), {0, 10}, {Line({0, 0}, {5, 5}), Line({5, 5}, {10, 10})}},
    {"AnArcAtThePointInTheClicksDirection", Cw({0, 0}, 10, 90, 0), {3, 3},
     {Cw({0, 0}, 10, 90, 45), Cw({0, 0}, 10, 45, 0)}},
    {"AFullCircleBecomesTwoArcs", CircleElement({0, 0}, 10), {0, -2},
     {Ccw({0, 0}, 10, 180, 270), Ccw({0, 0}, 10, 270, 180)}},
    {"AFootBeyondTheLineIsRefused", Line({0, 0}, {10, 0}), {12, 3}, {}},
    {"AFootOnAnEndIsRefused", Line({0, 0}, {10, 0}), {10, 3}, {}},
    {"AnArcOutsideItsSweepIsRefused", Ccw({0, 0}, 10, 0, 90), {-3, -3}, {}},
};

class BreakTableTest : public ::testing::TestWithParam<BreakCase>, public test::DocFixture {};

// BreakAt returns the new piece's slot, 2 here, or -1 when refused. A refusal leaves the drawing
// as it was and takes no snapshot.
TEST_P(BreakTableTest, SplitsAtTheProjection) {
  const BreakCase& c = GetParam();
  ASSERT_EQ(AppendElement(*doc, c.entity), 1);
  const int32_t added = BreakAt(*doc, 1, c.at);
  if (c.after.empty()) {
    EXPECT_EQ(added, -1);
    test::ExpectDrawing(*doc, {c.entity}, 1e-9);
    EXPECT_EQ(doc->history.historyCurrent, 0);
  } else {
    EXPECT_EQ(added, 2);
    test::ExpectDrawing(*doc, c.after, 1e-9);
    EXPECT_EQ(doc->history.historyCurrent, 1);
  }
}

// As for the trim table, case names become test names.
INSTANTIATE_TEST_SUITE_P(Cases, BreakTableTest, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantor
