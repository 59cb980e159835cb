// Taper and upper/lower contour commands driven by scripts: the two view commands, the whole and
// per-element taper with the type dialog, generating and clearing the taper contour, the correspondence
// start points and matching, one-way marks, and the scene layers that show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cam/upper_lower.h"
#include "editor/scene_builder.h"
#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

// Draws the square from (0,0) to (10,10) and leaves the command with Esc; the exchange test below
// shows that it yields four elements, with slot 1 starting at the origin.
constexpr char kSquare[] = "menu 长方形\ntype 0,0\nkey Enter\ntype 10,10\nkey Enter\nkey Esc\n";
// One path round the square, cut in at the origin towards (10, 0): counter-clockwise.
constexpr char kPath[] =
    "answer 确定\nmenu 检查轮廓\nmenu 加工路径\ntype -5,-5\nkey Enter\ndialog 钼丝补偿量=100 button=右 ok\n"
    "type 0,0\nkey Enter\nanswer 确定\ntype 10,0\nkey Enter\n";

// Counts the occupied records of the inactive table, which receives the generated or exchanged
// contour; empty slots in between are skipped, so where the records sit does not matter.
int32_t InactiveCount(const Document& doc) {
  return static_cast<int32_t>(std::count_if(doc.inactive.begin(), doc.inactive.end(),
                                            [](const ElementRecord& e) { return e.kind != EntityKind::Empty; }));
}

// Lower left and upper right corner of the end points of the inactive table.
std::pair<Point, Point> InactiveBox(const Document& doc) {
  // Both corners start beyond any drawing so that the first end point sets them; with an empty
  // table the pair comes back inverted, with low above high.
  Point low{1e9, 1e9}, high{-1e9, -1e9};
  for (const ElementRecord& e : doc.inactive)
    if (e.kind != EntityKind::Empty)
      for (Point p : {e.Start(), e.End()}) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
      }
  return {low, high};
}

// Keeps scene order, which the legend check compares entry by entry; primitives of other kinds on
// the same layer are left out.
std::vector<std::string> TextsOf(const Scene& scene, SceneLayer layer) {
  std::vector<std::string> texts;
  for (const ScenePrimitive& p : scene.primitives)
    if (p.layer == layer && p.kind == PrimitiveKind::Text) texts.push_back(p.text);
  return texts;
}

// Unlike TextsOf, this counts every primitive kind on the layer.
size_t CountOf(const Scene& scene, SceneLayer layer) {
  return static_cast<size_t>(std::count_if(scene.primitives.begin(), scene.primitives.end(),
                                           [layer](const ScenePrimitive& p) { return p.layer == layer; }));
}

TEST(TaperScripts, WholeTaperGeneratesTheUpperAndTheViewCommandsSwapIt) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  ASSERT_EQ(f.Play(kPath), 0) << f.Printed();
  ASSERT_EQ(f.doc->pathCount, 1);
  // Each dialog line is listed before the key or menu line that brings the dialog up, so the
  // answer is waiting when it opens; the button chosen here is stored as taper type 0.
  ASSERT_EQ(f.Play("menu 全斜度\ntype 45\ndialog button=法向 ok\nkey Enter\n"), 0) << f.Printed();
  ExpectPrinted(f, {"prompt: 斜度:", "dialog: 斜度类型 -> ok", "prompt: 全斜度定义完成."});
  EXPECT_EQ(f.doc->wholeTaperOn, 1);
  EXPECT_EQ(f.doc->wholeTaperType, 0);

  // The height dialog answered here belongs to the generation command; with 45 degrees and height
  // 1, the expected upper is the square grown by 1 on every side, from 0..10 to -1..11.
  ASSERT_EQ(f.Play("dialog 高度=1 ok\nmenu 生成锥度轮廓\n"), 0) << f.Printed();
  EXPECT_EQ(InactiveCount(*f.doc), 4);
  const auto [low, high] = InactiveBox(*f.doc);
  EXPECT_NEAR(low.x, -1, 1e-9);
  EXPECT_NEAR(low.y, -1, 1e-9);
  EXPECT_NEAR(high.x, 11, 1e-9);
  EXPECT_NEAR(high.y, 11, 1e-9);
  EXPECT_EQ(f.doc->workpieceHeight, 1.0);
  EXPECT_EQ(f.doc->history.undoDepth, 0) << "undo does not reach back past the generation";

  Scene scene = BuildScene(f.editor);
  EXPECT_EQ(CountOf(scene, SceneLayer::InactiveContour), 4u);
  EXPECT_EQ(TextsOf(scene, SceneLayer::Taper), std::vector<std::string>{"全斜度:45.00"});

  // After the first view command the entity table holds the upper, so slot 1 starts at x = -1; the
  // second press leaves it there.
  ASSERT_EQ(f.Play("menu 查看上轮廓\nmenu 查看上轮廓\n"), 0);
  EXPECT_EQ(f.doc->contourView, 1);
  EXPECT_NEAR(f.doc->entities[1].Start().x, -1, 1e-9) << "the second view command swaps nothing";
  scene = BuildScene(f.editor);
  EXPECT_EQ(TextsOf(scene, SceneLayer::ContourLegend), (std::vector<std::string>{"上轮廓(当前)", "下轮廓      绿色"}));
  ASSERT_EQ(f.Play("menu 查看下轮廓\n"), 0);
  EXPECT_EQ(f.doc->contourView, 0);
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{0, 0}));

  ASSERT_EQ(f.Play("menu 清除斜度\n"), 0);
  ExpectPrinted(f, {"prompt: 清除斜度完毕."});
  EXPECT_EQ(f.doc->wholeTaperOn, 0);
  EXPECT_EQ(InactiveCount(*f.doc), 0) << "a generated upper goes with its taper";
}

// Cancelling the type dialog drops the taper even after an angle was typed, and 90 degrees is
// refused with a message whose button the queued answer presses.
TEST(TaperScripts, ClosingTheTypeDialogOrARefusedAngleChangesNothing) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  ASSERT_EQ(f.Play("menu 全斜度\ntype 5\ndialog cancel\nkey Enter\n"), 0) << f.Printed();
  EXPECT_EQ(f.doc->wholeTaperOn, 0);
  ASSERT_EQ(f.Play("menu 全斜度\nanswer 确定\ntype 90\nkey Enter\n"), 0) << f.Printed();
  ExpectPrinted(f, {"message: 提示: 斜度必须小于90度! -> 确定"});
  EXPECT_EQ(f.doc->wholeTaperOn, 0);
}

TEST(TaperScripts, ElementTaperPicksAnElementAndTakesAngleAndType) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  // The click at (10,5) picks the right edge; 2.5 degrees with the X-direction button is stored as
  // type 1 and labelled with two decimals.
  ASSERT_EQ(f.Play("menu 单段斜度\nclick 10,5\ntype 2.5\ndialog button=X方向 ok\nkey Enter\nkey Esc\n"), 0)
      << f.Printed();
  ExpectPrinted(f, {"prompt: 请选择定义斜度的图段:", "prompt: 请输入斜度:"});
  ASSERT_EQ(f.doc->segmentTapers.size(), 1u);
  EXPECT_EQ(f.doc->segmentTapers[0].deg, 2.5);
  EXPECT_EQ(f.doc->segmentTapers[0].type, 1);
  EXPECT_EQ(TextsOf(BuildScene(f.editor), SceneLayer::Taper), std::vector<std::string>{"斜度:2.50"});
}

TEST(TaperScripts, GenerationWithoutPathOrCancelledLeavesTheUpperAsItWas) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  // Plants a copy of slot 1 in the inactive table, so a refused or cancelled generation can be
  // seen to leave that one record alone.
  f.doc->inactive[5] = f.doc->entities[1].Element();
  ASSERT_EQ(f.Play("answer 确定\nmenu 生成锥度轮廓\n"), 0);
  ExpectPrinted(f, {"message: 提示: 没有定义加工路径,还不能生成下轮廓! -> 确定"});
  ASSERT_EQ(f.Play(kPath), 0);
  ASSERT_EQ(f.Play("dialog cancel\nmenu 生成锥度轮廓\n"), 0);
  EXPECT_EQ(InactiveCount(*f.doc), 1);
}

TEST(TaperScripts, ExchangeSwapsRolesAndRestartsTheHistory) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  // With nothing generated, exchanging moves the four square elements to the inactive table,
  // empties the entity table, keeps the lower view and starts the undo history at depth 0.
  ASSERT_EQ(f.Play("answer 确定\nmenu 交换上下轮廓\n"), 0);
  ExpectPrinted(f, {"message: 提示: 如果上下轮廓入割点不一致需重新定义加工路径!! -> 确定"});
  EXPECT_EQ(f.Entities(), 0);
  EXPECT_EQ(InactiveCount(*f.doc), 4);
  EXPECT_EQ(f.doc->contourView, 0);
  EXPECT_EQ(f.doc->history.undoDepth, 0);
}

TEST(TaperScripts, StartPointsAreEndPointsAndTheRightButtonTogglesTheElement) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  // The click at (5,5) is away from any end point and brings up the message that the queued answer
  // closes; after the click at (0,0), three right clicks, an odd count, leave the other element
  // ending at that corner chosen, and the last click ends the session.
  ASSERT_EQ(f.Play("menu 对应起点\nanswer 确定\nclick 5,5\nclick 0,0\nrclick\nrclick\nrclick\nclick 0,0\n"), 0)
      << f.Printed();
  ExpectPrinted(f, {"prompt: 请指定对应起点:", "message: 提示: 请选择图段起末点,如果不是请打断. -> 确定"});
  EXPECT_NE(f.doc->lowerStartSlot, 0);
  EXPECT_EQ(f.doc->entities[f.doc->lowerStartSlot].End(), (Point{0, 0})) << "the other element at the corner";
  EXPECT_EQ(f.doc->lowerStartX, 0.0);
  EXPECT_EQ(f.editor.command.session, nullptr);
}

TEST(TaperScripts, MatchWithoutStartPointsSaysSo) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  ASSERT_EQ(f.Play("answer 确定\nmenu 上下轮廓对应\n"), 0);
  ExpectPrinted(f, {"message: 提示: 没有指定对应起点! -> 确定"});
}

TEST(TaperScripts, OneWayMarksAreShownAndCleared) {
  ScriptFixture f;
  ASSERT_EQ(f.Play(kSquare), 0);
  // The clicks at (5,0) and (0,5) pick the bottom and the left edge; each picked element gets one
  // mark and one text on the one-way layer.
  ASSERT_EQ(f.Play("menu 单向\nclick 5,0\nclick 0,5\nkey Esc\n"), 0) << f.Printed();
  ExpectPrinted(f, {"prompt: 请选择一段图素:", "prompt: 请选择下一段图素:"});
  ASSERT_EQ(f.doc->oneWayMarks.size(), 2u);
  EXPECT_EQ(TextsOf(BuildScene(f.editor), SceneLayer::OneWay), (std::vector<std::string>{"单向", "单向"}));
  ASSERT_EQ(f.Play("menu 清除单向\n"), 0);
  EXPECT_TRUE(f.doc->oneWayMarks.empty());
}

}  // namespace
}  // namespace zantor
