// The steps of the machining-path command driven by clicks and typed points.
#include <gtest/gtest.h>

#include "cam/generate_path.h"
#include "cam/open_outline.h"
#include "cam/path_definition.h"
#include "cam/wire_side.h"
#include "files/drawing_file.h"
#include "cam_test_support.h"
#include "support/test_support.h"

namespace zantor {
namespace {

// d aliases the fixture's document, and command carries the definition command's state from one
// call to the next.
class PathDefinitionTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;
  PathDefinition command;

  // Starts the command and places the threading point. The returned row is the next free one,
  // which equals pathCount until the path is committed.
  void Begin(Point thread) {
    StartPathDefinition(d, command);
    ASSERT_EQ(PathThreadingPoint(d, command, thread), d.pathCount);
  }
  // The direction point stored for the row under definition, which is index pathCount.
  Point Direction() const { return {d.pathDirX[d.pathCount], d.pathDirY[d.pathCount]}; }
};

// Two elements end at the corner (0, 0). The first one shown is element 1 towards (10, 0), one
// right click switches to element 4 towards (0, 10), and a second right click switches back.
TEST_F(PathDefinitionTest, CornerCountsTwoEndPointsAndRightClickSwapsTheFirstElement) {
  test::StoreSquare(d);
  Begin({5, 5});
  // A click 0.0015 away from the corner is still taken as the corner, and the stored cut-in x is
  // exactly 0.
  EXPECT_EQ(PathCutInPoint(d, command, {0.0015, 0}), CutInResult::Closed);  // snapped onto the corner
  EXPECT_EQ(d.pathCutInX[0], 0.0);
  EXPECT_EQ(ShowPathDirection(d, command), 1);
  EXPECT_EQ(command.pathDirState, 1);
  test::ExpectNear(Direction(), {10, 0});
  SwapPathDirection(d, command);
  EXPECT_EQ(command.firstElement, 4);
  EXPECT_EQ(command.pathDirState, 2);
  test::ExpectNear(Direction(), {0, 10});
  // The swap also records the alternative direction in pathDirX2 and pathDirY2 for row 0.
  EXPECT_EQ(d.pathDirX2[0], 0.0);
  EXPECT_EQ(d.pathDirY2[0], 10.0);
  SwapPathDirection(d, command);
  EXPECT_EQ(command.firstElement, 1);
  // Committing raises pathCount to 1 and returns the command to step 1, ready for the next
  // threading point.
  CommitPath(d, command);
  EXPECT_EQ(d.pathCount, 1);
  EXPECT_EQ(command.pathStep, 1);
}

// While the direction is shown, the path being defined is generated on a copy: its first compensated
// element and the side of the outline the wire runs on follow every swap; the drawing is untouched.
TEST_F(PathDefinitionTest, WireTrackFollowsTheDirectionAndTheSide) {
  struct Case {
    const char* name;
    int32_t side;      // 0 left, 1 right of the running direction
    int swaps;         // right clicks after the direction was shown
    WireSide wire;
    Point firstStart;  // of the first compensated element
    Point firstEnd;
  };
  // With 100 um compensation the wire runs 0.1 mm from the square. Side 0 along the bottom is
  // inside. One swap makes the run go up the left side, where the same side 0 is outside. Two
  // swaps bring back the first case.
  const Case cases[] = {
      {"along the bottom, left", 0, 0, WireSide::Inside, {0.1, 0.1}, {9.9, 0.1}},
      {"along the bottom, right", 1, 0, WireSide::Outside, {-0.1, -0.1}, {10.1, -0.1}},
      {"up the left side, left", 0, 1, WireSide::Outside, {-0.1, -0.1}, {-0.1, 10.1}},
      {"up the left side, right", 1, 1, WireSide::Inside, {0.1, 0.1}, {0.1, 9.9}},
      {"along the bottom again, left", 0, 2, WireSide::Inside, {0.1, 0.1}, {9.9, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own fixture and document, so no state carries over from one case to the
    // next.
    test::DocFixture f;
    Document& fd = *f.doc;
    PathDefinition state;
    test::StoreSquare(fd);
    StartPathDefinition(fd, state);
    ASSERT_EQ(PathThreadingPoint(fd, state, {5, -3}), 0);
    ASSERT_EQ(PathCutInPoint(fd, state, {0, 0}), CutInResult::Closed);
    SetPathCompensation(fd, 100, c.side);
    ASSERT_EQ(ShowPathDirection(fd, state), 1);
    for (int k = 0; k < c.swaps; ++k) SwapPathDirection(fd, state);
    // The encoded drawing is saved before TrackOfPath and compared afterwards, to show that the
    // track is computed without changing the drawing.
    const std::string before = EncodeDrawing(fd);

    const WireTrack track = TrackOfPath(fd, fd.pathCount);
    ASSERT_TRUE(track.generated);
    EXPECT_EQ(track.side, c.wire);
    EXPECT_EQ(track.first.kind, EntityKind::Line);
    test::ExpectNear(track.first.Start(), c.firstStart);
    test::ExpectNear(track.first.End(), c.firstEnd);
    EXPECT_TRUE(EncodeDrawing(fd) == before);
    EXPECT_TRUE(f.ui.messages.empty());
  }
}

// For an open outline the side is reported as Left or Right rather than Inside or Outside. A zero
// compensation reports OnOutline whatever the stored side is.
TEST_F(PathDefinitionTest, WireSideOfAnOpenOutlineAndWithoutCompensation) {
  test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}}, false);
  Begin({-5, 0});
  ASSERT_EQ(PathCutInPoint(d, command, {0, 0}), CutInResult::Open);
  SetPathCompensation(d, 100, 1);
  ASSERT_GT(ShowPathDirection(d, command), 0);
  EXPECT_EQ(TrackOfPath(d, d.pathCount).side, WireSide::Right);
  // The stored row is edited directly, because TrackOfPath reads pathOffsetSide and pathOffsetUm
  // each time it is called.
  d.pathOffsetSide[d.pathCount] = 0;
  EXPECT_EQ(TrackOfPath(d, d.pathCount).side, WireSide::Left);
  d.pathOffsetUm[d.pathCount] = 0;
  EXPECT_EQ(TrackOfPath(d, d.pathCount).side, WireSide::OnOutline);
  EXPECT_EQ(WireSideText(WireSide::OnOutline), "无补偿,钼丝沿轮廓切割");

  d.pathCutInX[d.pathCount] = 50;  // nothing there, nor on the way to it: nothing is shown, and nothing said
  d.pathCutInY[d.pathCount] = 50;
  EXPECT_FALSE(TrackOfPath(d, d.pathCount).generated);
  EXPECT_TRUE(ui.messages.empty());
}

// The point (5, 0) lies on the bottom edge but at no end point. The command stays at step 3, still
// waiting for a cut-in point, and a message asks for an element's start or end point.
TEST_F(PathDefinitionTest, ClickOffAnyEndPointIsRefused) {
  test::StoreSquare(d);
  Begin({5, 5});
  EXPECT_EQ(PathCutInPoint(d, command, {5, 0}), CutInResult::NotOnEndPoint);
  EXPECT_EQ(command.pathStep, 3);
  EXPECT_TRUE(ui.SawMessage("请选择图段起末点,如果不是请打断."));
}

// Cutting in at the free end (20, 10) marks row 0 as open on contour 0. The contour is reversed,
// so its first element is slot 3 starting at (20, 10), and slot 1 now ends at (0, 0).
TEST_F(PathDefinitionTest, FreeEndMakesAnOpenPathAndReversesTheContourEndingThere) {
  test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}, {20, 10}}, false);
  Begin({25, 10});
  ASSERT_EQ(d.contours.size(), 1u);
  EXPECT_EQ(PathCutInPoint(d, command, {20, 10}), CutInResult::Open);
  EXPECT_EQ(d.pathOpen[0], 1);
  EXPECT_EQ(d.pathContour[0], 0);
  EXPECT_EQ(d.contours[0].front(), ElementCode(d, 3));
  test::ExpectNear(d.entities[3].Start(), {20, 10});
  test::ExpectNear(d.entities[1].End(), {0, 0});
}

// A click near a circle, but not on it, moves the circle's start and end to the point on the
// circle in the click's direction from the centre. That point also becomes the cut-in point. Each
// right click toggles the circle between the clockwise and counter-clockwise arc kinds.
TEST_F(PathDefinitionTest, ClickNearACircleCutsInOnItAndRightClicksTurnItRound) {
  const int32_t circle = AddCircle(d, 0, 0, 5);
  Begin({0, 0});
  const Point click{3.03, 4.02};
  EXPECT_EQ(PathCutInPoint(d, command, click), CutInResult::Closed);
  const Point onCircle = test::AtAngle({0, 0}, 5, std::atan2(4.02, 3.03) * 180 / std::numbers::pi);
  test::ExpectNear(d.entities[circle].Start(), onCircle, 1e-12);
  test::ExpectNear(d.entities[circle].End(), onCircle, 1e-12);
  test::ExpectNear({d.pathCutInX[0], d.pathCutInY[0]}, onCircle, 1e-12);
  // ShowPathDirection returns the slot of the element it shows, here the circle's.
  EXPECT_EQ(ShowPathDirection(d, command), circle);
  SwapPathDirection(d, command);
  EXPECT_EQ(d.entities[circle].kind, EntityKind::ArcCw);
  SwapPathDirection(d, command);
  EXPECT_EQ(d.entities[circle].kind, EntityKind::ArcCcw);
}

// With pathCount already at kMaxPaths, the threading point returns -1, pathCount stays as it was,
// and the message names a limit of 99 paths.
TEST_F(PathDefinitionTest, HundredthPathIsRefused) {
  test::StoreSquare(d);
  StartPathDefinition(d, command);
  d.pathCount = kMaxPaths;
  EXPECT_EQ(PathThreadingPoint(d, command, {5, 5}), -1);
  EXPECT_TRUE(ui.SawMessage("加工路径已满(最多99条),不能再定义."));
  EXPECT_EQ(d.pathCount, kMaxPaths);
}

// Path 0 runs up the left side, which is the element towards its direction point (0, 10).
// Generating it therefore puts the compensated element from (0.1, 0.1) to (0.1, 9.9) first among
// the four in the work list.
TEST_F(PathDefinitionTest, DirectionPointChoosesTheElementTheWireRunsAlong) {
  test::StoreSquare(d);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, Point{0, 10}, 100, 1), 0);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {10, 10}, std::nullopt, 100, 1), 1);
  EXPECT_EQ(d.pathCount, 2);
  test::ExpectNear({d.pathDirX[0], d.pathDirY[0]}, {0, 10});
  test::ExpectNear({d.pathDirX[1], d.pathDirY[1]}, {10, 0});  // slot 2, the first ending at (10, 10)
  // GeneratePath returns 1 for the row it generated.
  ASSERT_EQ(GeneratePath(d, 0), 1);
  const auto work = test::WorkList(d);
  ASSERT_EQ(work.size(), 4u);
  test::ExpectNear(work[0].Start(), {0.1, 0.1});
  test::ExpectNear(work[0].End(), {0.1, 9.9});
}

// Worked values for the dialog: 1.234567 becomes 1.23457, -2.5 is unchanged, and 0.0000049 becomes
// 0.00001.
TEST_F(PathDefinitionTest, DialogValuesRoundTripAsShown) {
  EXPECT_DOUBLE_EQ(CutInDialogValue(1.234567), 1.23457);
  EXPECT_DOUBLE_EQ(CutInDialogValue(-2.5), -2.5);
  EXPECT_DOUBLE_EQ(CutInDialogValue(0.0000049), 0.00001);
  test::StoreSquare(d);
  Begin({5, 5});
  // The typed points are stored as exactly (0, 0) and (10, 0), so offsets this small from the
  // corner do not survive into the row.
  AcceptCutInDialog(d, {0.0008, -0.0008}, {10, 0.00089});
  EXPECT_EQ(d.pathThreadX[0], 0.0);
  EXPECT_EQ(d.pathThreadY[0], 0.0);
  EXPECT_EQ(d.pathCutInX[0], 10.0);
  EXPECT_EQ(d.pathCutInY[0], 0.0);
}

// While work/offset.txt is absent, the offered compensation is 100. The work folder must exist
// before writing. Writing 120 leaves the bare text "120" in the file, and that value is then read
// back.
TEST_F(PathDefinitionTest, OfferedCompensationComesFromTheWorkFolder) {
  EXPECT_EQ(ReadOfferedCompensation(d), 100);
  std::filesystem::create_directories(dir / "work");
  ASSERT_TRUE(WriteOfferedCompensation(d, 120));
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "offset.txt"), "120");
  EXPECT_EQ(ReadOfferedCompensation(d), 120);
}

// Typed points take their own route. The threading point returns false and sets row to 0. The
// typed cut-in point brings compensation 90 and side 0 and moves to step 4. The typed direction
// point commits the row, sets pathStep to 0 and says the definition is complete.
TEST_F(PathDefinitionTest, TypedPointsDefineThePathWithoutCountingAndEndTheCommand) {
  test::StoreSquare(d);
  StartPathDefinition(d, command);
  int32_t row = -1;
  EXPECT_FALSE(PathTypedThreadingPoint(d, command, {5, 5}, row));
  EXPECT_EQ(row, 0);
  PathTypedCutInPoint(d, command, {5, 0.5}, 90, 0);
  EXPECT_EQ(command.pathStep, 4);
  PathTypedDirectionPoint(d, command, {10, 0});
  EXPECT_EQ(d.pathCount, 1);
  EXPECT_EQ(command.pathStep, 0);
  EXPECT_EQ(d.pathOffsetUm[0], 90);
  EXPECT_EQ(d.pathOffsetSide[0], 0);
  EXPECT_TRUE(ui.SawMessage("加工路径定义完毕，请用加工预览检查!"));
}

// The open-outline definition fills the row being defined, adds its contour and takes its side from the
// side click.
TEST_F(PathDefinitionTest, OpenOutlineFillsTheRowBeingDefined) {
  test::StoreSquare(d);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, std::nullopt, 100, 1), 0);
  test::StorePolyline(d, {{20, 0}, {30, 0}, {30, 10}}, false);  // slots 5 and 6
  AddCircle(d, 40, 5, 2);
  const size_t contoursBefore = d.contours.size();
  int32_t row = -1;
  // A typed threading point at the open end returns true with row 1, the row after the committed
  // closed path.
  ASSERT_TRUE(PathTypedThreadingPoint(d, command, {20, 0}, row));
  ASSERT_EQ(row, 1);
  OpenOutlineChoices choices;
  choices.pickedSlot = 5;
  choices.amountUm = 100;
  // Without a side click the definition stops at NeedsSideClick, and pathCount stays at 1.
  EXPECT_EQ(DefineOpenOutline(d, command, {20, 0}, choices), OpenOutlineResult::NeedsSideClick);
  EXPECT_EQ(d.pathCount, 1);
  choices.sideClick = Point{25, 1};  // left of the first element running towards (30, 0)
  EXPECT_EQ(DefineOpenOutline(d, command, {20, 0}, choices), OpenOutlineResult::Defined);
  EXPECT_EQ(d.pathCount, 2);
  EXPECT_EQ(d.pathOpen[1], 1);
  EXPECT_EQ(d.pathOpen[0], 0);
  EXPECT_EQ(d.pathOffsetSide[1], 0);
  ASSERT_EQ(d.contours.size(), contoursBefore + 1);
  EXPECT_EQ(d.pathContour[1], static_cast<int32_t>(contoursBefore));
  // The new contour lists the picked slot 5 and its continuation, slot 6, as element codes. The
  // pick point and the side click are stored as the row's open pick and direction point.
  EXPECT_EQ(d.contours.back(), (std::vector<int32_t>{ElementCode(d, 5), ElementCode(d, 6)}));
  test::ExpectNear({d.pathOpenPickX[1], d.pathOpenPickY[1]}, {20, 0});
  test::ExpectNear({d.pathDirX[1], d.pathDirY[1]}, {25, 1});
}

// Picking slot 2, a middle element, is answered with NeedsSecondElement. Once secondSlot names
// slot 3, the contour is slot 2 followed by slot 3.
TEST_F(PathDefinitionTest, OpenOutlineAsksForTheSecondElementAndRefusesBranches) {
  test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}, {20, 10}}, false);
  Begin({0, 0});
  OpenOutlineChoices choices;
  choices.pickedSlot = 2;
  EXPECT_EQ(DefineOpenOutline(d, command, {0, 0}, choices), OpenOutlineResult::NeedsSecondElement);
  choices.secondSlot = 3;
  EXPECT_EQ(DefineOpenOutline(d, command, {0, 0}, choices), OpenOutlineResult::Defined);
  EXPECT_EQ(d.contours.back(), (std::vector<int32_t>{ElementCode(d, 2), ElementCode(d, 3)}));
  // The added line makes three elements meet at (10, 10). Walking from slot 1 therefore reports
  // Problem, shows a message and lists slot 2 in badElements.
  AddLine(d, 10, 10, 0, 20);  // a branch at (10, 10)
  Begin({0, 0});
  // secondSlot 0 clears the second element chosen in the first definition.
  choices.secondSlot = 0;
  choices.pickedSlot = 1;
  EXPECT_EQ(DefineOpenOutline(d, command, {0, 0}, choices), OpenOutlineResult::Problem);
  EXPECT_TRUE(ui.SawMessage("轮廓有问题!"));
  EXPECT_EQ(d.badElements, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace zantor
