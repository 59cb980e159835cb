// GeneratePath on small drawings: the compensated square both ways round and to both sides, the
// stored compensated cut-in point, cut-in points off the outline, special segments and every failure.
#include <gtest/gtest.h>

#include "geometry/cam_tolerances.h"
#include "cam/generate_path.h"
#include "cam/work_table.h"
#include "geometry/primitives.h"
#include "cam_test_support.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::ExpectedLine;

// Gives each test the document and the recorded messages (`ui.messages`) from `test::DocFixture`.
// `d` is a reference to `*doc`; base classes are built before members, so `doc` already exists
// when `d` binds to it. `command` is the one `PathDefinition` shared by every `DefinePath` call in
// a test.
class GeneratePathTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;
  PathDefinition command;

  // Writes path row `p` directly through `test::SetPathRow`, without `DefinePath`. `offsetUm` is
  // in micrometres, so 100 means a 0.1 mm shift, and `side` picks left (0) or right (1) of the
  // direction of travel.
  void SetPath(int32_t p, Point thread, Point cutIn, Point dir, double offsetUm, int32_t side) {
    test::SetPathRow(d, p, thread, cutIn, dir, offsetUm, side);
  }
};

// `direction` is the point the path heads for from the cut-in. {10, 0} runs the square
// counter-clockwise along its bottom side first; {0, 10} runs it clockwise up its left side.
// `lines` holds the four compensated sides in cutting order.
struct SquareCase {
  const char* name;
  Point direction;
  int32_t side;
  std::vector<ExpectedLine> lines;
};

// The 10 x 10 square, cut in at its corner, compensated 100 µm: the path starts and ends at the joint of
// the last and first sides.
const SquareCase kSquareCases[] = {
    {"CounterClockwiseRightIsOutside", {10, 0}, 1,
     {{{-0.1, -0.1}, {10.1, -0.1}}, {{10.1, -0.1}, {10.1, 10.1}}, {{10.1, 10.1}, {-0.1, 10.1}},
      {{-0.1, 10.1}, {-0.1, -0.1}}}},
    {"CounterClockwiseLeftIsInside", {10, 0}, 0,
     {{{0.1, 0.1}, {9.9, 0.1}}, {{9.9, 0.1}, {9.9, 9.9}}, {{9.9, 9.9}, {0.1, 9.9}}, {{0.1, 9.9}, {0.1, 0.1}}}},
    {"ClockwiseRightIsInside", {0, 10}, 1,
     {{{0.1, 0.1}, {0.1, 9.9}}, {{0.1, 9.9}, {9.9, 9.9}}, {{9.9, 9.9}, {9.9, 0.1}}, {{9.9, 0.1}, {0.1, 0.1}}}},
    {"ClockwiseLeftIsOutside", {0, 10}, 0,
     {{{-0.1, -0.1}, {-0.1, 10.1}}, {{-0.1, 10.1}, {10.1, 10.1}}, {{10.1, 10.1}, {10.1, -0.1}},
      {{10.1, -0.1}, {-0.1, -0.1}}}},
};

// Each case starts from a cleared document and work table. The path is threaded at the centre (5,
// 5) and cut in at the corner (0, 0). After the first generation the work table is cleared and the
// path is generated again, which must give the same lines.
TEST_F(GeneratePathTest, SquareCompensatedAtACornerJoinsTheLastSideToTheFirst) {
  for (const SquareCase& c : kSquareCases) {
    SCOPED_TRACE(c.name);
    command = {};
    ClearDocument(d);
    test::StoreSquare(d);
    // The document was just cleared, so the first defined path gets row 0.
    ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, c.direction, 100, c.side), 0);
    ClearWorkTable(d);
    // `GeneratePath` returns 1 on success; the failure test further down expects -1.
    ASSERT_EQ(GeneratePath(d, 0), 1);
    test::ExpectLines(test::WorkList(d), c.lines);
    EXPECT_EQ(d.pathEntryKind, 1);
    // The stored cut-in stays on the outline corner, not on the compensated start such as (-0.1,
    // -0.1). This is why the second generation matches the first.
    test::ExpectNear({d.pathCutInX[0], d.pathCutInY[0]}, {0, 0});
    EXPECT_TRUE(d.connections.empty());

    // The same path again.
    ClearWorkTable(d);
    ASSERT_EQ(GeneratePath(d, 0), 1);
    test::ExpectLines(test::WorkList(d), c.lines);
  }
  // No case, in either generation, may show a message.
  EXPECT_TRUE(ui.messages.empty());
}

// The square takes slots 1 to 4 and the second polyline takes slots 5 to 8, so slot 7 is its top
// side from (30, 10) to (20, 10). The second path is cut in at (30, 10) heading for (20, 10) on
// side 0, which puts it inside, 0.1 below the top.
TEST_F(GeneratePathTest, PathsFollowEachOtherInTheWorkTableAndRewriteTheirContour) {
  test::StoreSquare(d);
  test::StorePolyline(d, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, true);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, Point{10, 0}, 100, 0), 0);
  ASSERT_EQ(test::DefinePath(d, command, {25, 5}, {30, 10}, Point{20, 10}, 100, 0), 1);
  {
    // `GenerationRun` keeps `generationInProgress` set only while it is in scope. Both paths are
    // generated inside it.
    GenerationRun run(d);
    EXPECT_TRUE(d.generationInProgress);
    ASSERT_EQ(GeneratePath(d, 0), 1);
    ASSERT_EQ(GeneratePath(d, 1), 1);
  }
  EXPECT_FALSE(d.generationInProgress);
  const auto work = test::WorkList(d);
  // Four lines per square, appended in order, so `work[4]` is the first line of the second path.
  ASSERT_EQ(work.size(), 8u);
  test::ExpectNear(work[4].Start(), {29.9, 9.9});
  test::ExpectNear(work[4].End(), {20.1, 9.9});
  // The second square's contour now lists its elements in cutting order, top side first.
  ASSERT_EQ(d.contours.size(), 2u);
  EXPECT_EQ(d.contours[1].front(), ElementCode(d, 7));
}

// `specialCodes` marks the bottom side (slot 1) with its own offset of 50 µm. It still goes to the
// path's side, inside, so the bottom moves up 0.05 and its neighbours' joints follow to y = 0.05.
TEST_F(GeneratePathTest, SpecialSegmentsTakeThePathsSide) {
  test::StoreSquare(d);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, Point{10, 0}, 100, 0), 0);
  d.specialCodes = {ElementCode(d, 1)};
  d.specialOffsetUm = {50};
  ASSERT_EQ(GeneratePath(d, 0), 1);
  test::ExpectLines(test::WorkList(d), {{{0.1, 0.05}, {9.9, 0.05}},
                                        {{9.9, 0.05}, {9.9, 9.9}},
                                        {{9.9, 9.9}, {0.1, 9.9}},
                                        {{0.1, 9.9}, {0.1, 0.05}}});
}

// With a zero offset the expected lines are the outline itself. The cut-in (0.3, 0.28) is snapped
// to the corner (0, 0), so the bottom side is not split.
TEST_F(GeneratePathTest, CutInNearACornerSnapsToIt) {
  test::StoreSquare(d);
  SetPath(0, {5, 5}, {0.3, 0.28}, {10, 0}, 0, 1);
  ASSERT_EQ(GeneratePath(d, 0), 1);
  EXPECT_EQ(d.entities[5].kind, EntityKind::Empty);  // nothing was split
  test::ExpectLines(test::WorkList(d), {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}});
}

// The lead-in from (5, 5) to (5, -1) crosses the bottom side at (5, 0). Slot 1 is cut there and
// its second half goes to the first free slot, 5. The outside path then starts and ends at (5,
// -0.1), and the stored cut-in becomes (5, 0).
TEST_F(GeneratePathTest, CutInOffTheOutlineSplitsTheSideTheLeadInMeets) {
  test::StoreSquare(d);
  SetPath(0, {5, 5}, {5, -1}, {10, 0}, 100, 1);
  ASSERT_EQ(GeneratePath(d, 0), 1);
  ASSERT_TRUE(d.entities[5].Occupied());  // the bottom side's second half
  test::ExpectNear(d.entities[1].End(), {5, 0});
  test::ExpectNear(d.entities[5].Start(), {5, 0});
  test::ExpectLines(test::WorkList(d), {{{5, -0.1}, {10.1, -0.1}},
                                        {{10.1, -0.1}, {10.1, 10.1}},
                                        {{10.1, 10.1}, {-0.1, 10.1}},
                                        {{-0.1, 10.1}, {-0.1, -0.1}},
                                        {{-0.1, -0.1}, {5, -0.1}}});
  test::ExpectNear({d.pathCutInX[0], d.pathCutInY[0]}, {5, 0});
}

// At a sharp corner the compensated start lies farther than the snap radius from the corner; the row
// keeps the corner, so the path does not wander off it when generated again.
TEST_F(GeneratePathTest, SharpCornerCutInStaysPutAcrossGenerations) {
  // A thin triangle with a sharp angle at the origin; its three sides fill slots 1 to 3, so slot 4
  // must stay empty.
  test::StorePolyline(d, {{0, 0}, {20, 1}, {20, -1}}, true);
  SetPath(0, {10, 0.5}, {0, 0}, {20, 1}, 100, 0);
  ASSERT_EQ(GeneratePath(d, 0), 1);
  const auto first = test::WorkList(d);
  EXPECT_GT(Distance(first.front().Start(), {0, 0}), kCutInSnapRadius);
  ClearWorkTable(d);
  ASSERT_EQ(GeneratePath(d, 0), 1);
  const auto again = test::WorkList(d);
  ASSERT_EQ(again.size(), first.size());
  for (size_t k = 0; k < first.size(); ++k) test::ExpectNear(again[k].End(), first[k].End());
  EXPECT_EQ(d.entities[4].kind, EntityKind::Empty);  // nothing was split
}

// An open polyline takes entry kind 2, not 1. The compensated path ends at its free end's x
// shifted by 0.1, and y stays 10 with no corner added.
TEST_F(GeneratePathTest, OpenPathStartsAtItsFreeEnd) {
  test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}}, false);
  SetPath(0, {-5, 0}, {0, 0}, {10, 0}, 100, 1);
  ASSERT_EQ(GeneratePath(d, 0), 1);
  EXPECT_EQ(d.pathEntryKind, 2);
  test::ExpectLines(test::WorkList(d), {{{0, -0.1}, {10.1, -0.1}}, {{10.1, -0.1}, {10.1, 10}}});
}

// `caption` and `text` are checked against the first message, and `lastText` against the last.
// `pathsCleared` tells whether the path table is expected to be emptied (`pathCount` 0) or kept
// (1).
struct FailureCase {
  const char* name;
  void (*arrange)(Document&);
  const char* caption;  // of the first message
  const char* text;
  const char* lastText;  // the message shown last
  bool pathsCleared;
};

// Message texts shared by several cases, compared exactly.
constexpr char kCheckFound[] = "非闭合轮廓或存在多余的加工路径";
constexpr char kBadCutIn[] = "入切点错误，请重新定义加工路径";
constexpr char kDuplicate[] = "图形中存在相同图素,请检查.";

// Each on the square with a path cut in at its corner, changed by `arrange`.
const FailureCase kFailures[] = {
    {"LeadInMeetsNothing",
     [](Document& d) {
       // Thread and cut-in move to (60, 50) and (50, 50), well clear of the square, so the lead-in
       // meets no element.
       d.pathThreadX[0] = 60, d.pathThreadY[0] = 50, d.pathCutInX[0] = 50, d.pathCutInY[0] = 50;
     },
     "警告", kBadCutIn, kBadCutIn, true},
    // Followed by the contour check and its report.
    {"ThreeEndPointsAtTheCutIn", [](Document& d) { AddLine(d, 0, 0, 10, 0); }, "警告", kDuplicate, kCheckFound, true},
    {"ElementReachedTwice",
     [](Document& d) {
       // A line from (-5, 0) ends on the corner, and the cut-in moves to its free end (-5, 0). The
       // failure expected is `kDuplicate` followed by `kCheckFound`.
       AddLine(d, -5, 0, 0, 0);
       d.pathCutInX[0] = -5;
     },
     "警告", kDuplicate, kCheckFound, true},
    {"NoRoomForTheSplitPiece",
     [](Document& d) {
       d.refreshCrossPoints = false;
       // Adds lines far from the square until `nextSlot` passes `kMaxEntitySlot`. Splitting the
       // bottom side at (5, 0) then finds no slot for its second half.
       for (int32_t k = 0; d.nextSlot <= kMaxEntitySlot; ++k) AddLine(d, 100 + k % 90, 100 + k / 90, 100.5 + k % 90, 100);
       d.pathCutInX[0] = 5, d.pathCutInY[0] = -1;
     },
     "", "图段太多!", kBadCutIn, false},
    {"PunchWithoutCutBack", [](Document& d) { d.punchDieMode = 1; }, "提示!", "没有定义反切位置!", "没有定义反切位置!",
     false},
    {"WorkTableFull",
     [](Document& d) {
       // Fills the work table up to `kWorkCapacity` - 2, leaving fewer free rows than the four the
       // square needs. Compare the test below, which leaves exactly four.
       for (int32_t i = 1; i <= kWorkCapacity - 2; ++i) d.work[i] = LineElement({0, 0}, {1, 0});
     },
     "提示", "加工路径图段太多,无法生成!", "加工路径图段太多,无法生成!", false},
};

// Each case rebuilds the square with an outside path cut in at its corner, then applies `arrange`.
// `generationInProgress` must be clear again after every failure.
TEST_F(GeneratePathTest, FailuresShowTheirMessageAndReturnMinusOne) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    ClearDocument(d);
    ClearWorkTable(d);
    ui.messages.clear();
    test::StoreSquare(d);
    SetPath(0, {5, 5}, {0, 0}, {10, 0}, 100, 1);
    c.arrange(d);
    EXPECT_EQ(GeneratePath(d, 0), -1);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().caption, c.caption);
    EXPECT_EQ(ui.messages.front().text, c.text);
    EXPECT_EQ(ui.messages.back().text, c.lastText);
    EXPECT_EQ(d.pathCount, c.pathsCleared ? 0 : 1);
    EXPECT_FALSE(d.generationInProgress);
  }
}

TEST_F(GeneratePathTest, WorkTableKeepsRoomForAPathThatFitsExactly) {
  test::StoreSquare(d);
  SetPath(0, {5, 5}, {0, 0}, {10, 0}, 100, 1);
  // Rows 1 to `kWorkCapacity` - 4 are taken, so the four lines fill the table exactly. The first
  // free index is then one past the capacity.
  for (int32_t i = 1; i <= kWorkCapacity - 4; ++i) d.work[i] = LineElement({0, 0}, {1, 0});
  ASSERT_EQ(GeneratePath(d, 0), 1);
  EXPECT_EQ(FirstFreeWorkIndex(d), kWorkCapacity + 1);
  ClearWorkTable(d);
  EXPECT_EQ(FirstFreeWorkIndex(d), 1);
}

}  // namespace
}  // namespace zantor
