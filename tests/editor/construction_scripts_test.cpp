// The drawing constructions driven through their prompts by scripts: typed and clicked inputs, "错误！"
// repeats, cancel by Esc and by the right button, and the choice among candidates.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

// Two circles of radius 3 centred at (-10,0) and (10,0), labelled C0 and C1 after the line's L0.
constexpr char kTwoCircles[] =
    "menu 圆心、半径\n"
    "type -10,0\nkey Enter\ntype 3\nkey Enter\n"
    "type 10,0\nkey Enter\ntype 3\nkey Enter\n"
    "key Esc\n";

TEST(ConstructionScripts, ParallelLineOffersTwoCandidatesAndKeepsThePickedOne) {
  ScriptFixture f;
  // L9 names no line and "2+" is no distance, so each leads to an error prompt. The click at
  // (0,-2) keeps the lower of the two candidates at ±2, and the right button then cancels.
  ASSERT_EQ(f.Play("menu 两点连线\ntype -10,0\nkey Enter\ntype 10,0\nkey Enter\nkey Esc\n"
                   "menu 直线、距离、平行线\n"
                   "type L9\nkey Enter\n"
                   "type L1\nkey Enter\n"
                   "type 2+\nkey Enter\n"
                   "type 2\nkey Enter\n"
                   "click 0,-2\n"
                   "rclick\n"),
            0);
  ExpectPrinted(f, {"prompt: 请指定参考直线:", "prompt: 错误！请指定参考直线:", "prompt: 请输入距离:",
                    "prompt: 错误！请输入距离:", "prompt: 请确定需要的直线:", "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 2);
  const EntityRecord& kept = f.doc->entities[2];
  EXPECT_NEAR(kept.Start().y, -2.0, 1e-9);
  EXPECT_NEAR(kept.End().y, -2.0, 1e-9);
  EXPECT_NEAR(std::fabs(kept.End().x - kept.Start().x), 20.0, 1e-9);
}

TEST(ConstructionScripts, CandidatesStayOnCancelUntilTheNextConstructionStarts) {
  ScriptFixture f;
  f.Play("menu 两点连线\ntype -10,0\nkey Enter\ntype 10,0\nkey Enter\nkey Esc\n"
         "menu 直线、距离、平行线\ntype L1\nkey Enter\ntype 3\nkey Enter\n"
         "rclick\n");
  // The line plus both unchosen parallel candidates make 3.
  EXPECT_EQ(f.Entities(), 3) << "the parallel line keeps its candidates on the right button";
  f.Play("menu 圆心、半径\nkey Esc\n");
  EXPECT_EQ(f.Entities(), 1) << "a new construction empties them";

  f.Play(kTwoCircles);
  // The line and the two circles make 3, so all four tangent candidates were removed.
  f.Play("menu 圆、圆、切线\ntype C0\nkey Enter\ntype C1\nkey Enter\nrclick\n");
  EXPECT_EQ(f.Entities(), 3) << "the right button empties the candidates of other constructions";
}

TEST(ConstructionScripts, TangentLinesOfTwoCirclesAreChosenByClickOrLabel) {
  ScriptFixture f;
  f.Play(kTwoCircles);
  ASSERT_EQ(f.Play("menu 圆、圆、切线\n"
                   "type C0\nkey Enter\ntype C1\nkey Enter\n"
                   "type L99\nkey Enter\n"
                   "click 0,3\n"
                   "key Esc\n"),
            0);
  ExpectPrinted(f, {"prompt: 请指定第一个圆:", "prompt: 请指定第二个圆:", "prompt: 请确定需要的直线:",
                    "prompt: 错误！请确定需要的直线:", "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 3);
  const EntityRecord& tangent = f.doc->entities[3];
  EXPECT_EQ(tangent.kind, EntityKind::Line);
  EXPECT_NEAR(tangent.Start().y, 3.0, 1e-9);
  EXPECT_NEAR(tangent.End().y, 3.0, 1e-9);

  // The same by label (arcs are labelled from 0): the four candidates are L2 to L5, the external pair
  // first.
  f.Play("menu 圆、圆、切线\ntype C0\nkey Enter\ntype C1\nkey Enter\ntype L5\nkey Enter\n");
  ASSERT_EQ(f.Entities(), 4);
  EXPECT_EQ(f.doc->entities[4].kind, EntityKind::Line);
}

TEST(ConstructionScripts, CircleRefusesValuesThatAreNotFiniteAndHighlightsTheResult) {
  ScriptFixture f;
  ASSERT_EQ(f.Play("menu 圆心、半径\ntype 1,2\nkey Enter\ntype 1/0\nkey Enter\ntype 0/0\nkey Enter\ntype 2.5\nkey Enter\n"),
            0);
  ExpectPrinted(f, {"prompt: 指定圆心坐标:", "echo: 1.000  2.000", "prompt: 请输入半径:", "prompt: 错误！请输入半径:"});
  ASSERT_EQ(f.Entities(), 1);
  EXPECT_DOUBLE_EQ(f.doc->entities[1].Radius(), 2.5);
  EXPECT_EQ(f.editor.feedback.highlightSlot, 1);
  EXPECT_EQ(f.editor.command.commandNumber, 4) << "the command starts again";

  // A click answers the radius with its distance from the centre.
  f.Play("type 0,0\nkey Enter\nclick 4,0\nkey Esc\n");
  ASSERT_EQ(f.Entities(), 2);
  EXPECT_NEAR(f.doc->entities[2].Radius(), 4.0, 0.1);
}

TEST(ConstructionScripts, TangentCirclesOfTwoLinesAndOfThreeObjects) {
  ScriptFixture f;
  f.Play("menu 两点连线\ntype -10,0\nkey Enter\ntype 10,0\nkey Enter\n"
         "type 0,-10\nkey Enter\ntype 0,10\nkey Enter\nkey Esc\n");
  // With the axes as L1 and L2, a radius-2 circle clicked near (2,4) is the one centred at (2,2).
  ASSERT_EQ(f.Play("menu 线、线、切圆\ntype L1\nkey Enter\ntype L2\nkey Enter\ntype 2\nkey Enter\nclick 2,4\n"), 0);
  ExpectPrinted(f, {"prompt: 请指定第一条直线:", "prompt: 请指定第二条直线:", "prompt: 请输入半径值:",
                    "prompt: 请确定需要的圆:"});
  ASSERT_EQ(f.Entities(), 3);
  const EntityRecord& circle = f.doc->entities[3];
  EXPECT_NEAR(circle.geom[kCx], 2.0, 1e-9);
  EXPECT_NEAR(circle.geom[kCy], 2.0, 1e-9);

  f.Play("key Esc\nmenu 两点连线\ntype -10,8\nkey Enter\ntype 10,8\nkey Enter\nkey Esc\n"
         "menu 三切圆\ntype L1\nkey Enter\ntype L3\nkey Enter\ntype L2\nkey Enter\nclick 8,4\n");
  ExpectPrinted(f, {"prompt: 请指定第一个对象:", "prompt: 请指定第三个对象:", "prompt: 请指定需要的圆:",
                    "prompt: 完成三切圆."});
  ASSERT_EQ(f.Entities(), 5);
  EXPECT_NEAR(f.doc->entities[5].Radius(), 4.0, 1e-6);
}

TEST(ConstructionScripts, RectanglePolygonPointsAndContinuousLine) {
  ScriptFixture f;
  ASSERT_EQ(f.Play("menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"), 0);
  EXPECT_EQ(f.Entities(), 4);

  // A typed polygon radius counts in whole millimetres.
  f.Play("menu 正多边形\ntype -5,-5\nkey Enter\ntype 12.7\nkey Enter\nrclick\n");
  ExpectPrinted(f, {"prompt: 请指定中心点(或底边起点)坐标:", "prompt: 请输入半径(或底边长度):", "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 10);
  EXPECT_NEAR(Distance(f.doc->entities[5].Start(), {-5, -5}), 12.0, 1e-9);

  // Points are counted in pointCount, not as entities.
  f.Play("menu 点\ntype 3,4\nkey Enter\ntype 5,6\nkey Enter\nkey Esc\n");
  EXPECT_EQ(f.doc->pointCount, 2);

  // Two segments are stored, bringing the count to 12. "(5" is refused and Esc ends the command.
  f.Play("menu 连续线\ntype 0,-10\nkey Enter\ntype 5,-10\nkey Enter\ntype 5,-15\nkey Enter\ntype (5\nkey Enter\nkey Esc\n");
  ExpectPrinted(f, {"prompt: 请指定第一点坐标:", "prompt: 请指定下一点坐标:", "prompt: 错误！请指定下一点坐标:"});
  EXPECT_EQ(f.Entities(), 12);
}

TEST(ConstructionScripts, ThreePointArcTakesClicks) {
  ScriptFixture f;
  // Three points on a radius-5 circle. The clicks land on the screen grid, hence the 0.2
  // tolerance.
  ASSERT_EQ(f.Play("menu 圆弧\nclick -5,0\nclick 0,5\nclick 5,0\nkey Esc\n"), 0);
  ExpectPrinted(f, {"prompt: 请指定圆弧起点坐标:", "prompt: 请指定圆弧上第二点坐标:", "prompt: 请指定圆弧结束点坐标:"});
  ASSERT_EQ(f.Entities(), 1);
  EXPECT_TRUE(IsArc(f.doc->entities[1].kind));
  EXPECT_NEAR(f.doc->entities[1].Radius(), 5.0, 0.2);
}

TEST(ConstructionScripts, DimensionStoresTheDistanceOfTwoPointsWithItsLine) {
  ScriptFixture f;
  // From (0,0) to (30,40) gives the 3-4-5 distance 50. "1,(" is refused, and the typed (15,25)
  // places the dimension line.
  ASSERT_EQ(f.Play("menu 标注\nclick 0,0\ntype 30,40\nkey Enter\ntype 1,(\nkey Enter\ntype 15,25\nkey Enter\n"
                   "click 1,1\nrclick\n"),
            0);
  ExpectPrinted(f, {"prompt: 请选择标注起点:", "prompt: 请选择标注终点:", "prompt: 请指定标注线位置:",
                    "prompt: 错误！请指定标注线位置:", "echo: 50.000", "prompt: 取消!"});
  EXPECT_EQ(f.Entities(), 0) << "a dimension stores no entity";
  ASSERT_EQ(f.doc->dimCount, 1);
  EXPECT_EQ(f.doc->dimKind[0], 2);
  EXPECT_EQ(f.doc->dimText[0], "50.000");
  // Column 1 holds the end point and column 2 the line position.
  EXPECT_EQ(f.doc->dimX[0][1], 30.0);
  EXPECT_EQ(f.doc->dimY[0][2], 25.0);
  EXPECT_EQ(f.doc->history.historyCurrent, 1) << "the dimension can be undone";
  EXPECT_NE(f.Printed().find("echo: 50.000\nprompt: 请选择标注起点:"), std::string::npos) << "the command starts again";

  // A full table refuses the row with its message and the command starts again.
  f.doc->dimCount = kDimensionRows;
  ASSERT_EQ(f.Play("menu 标注\ntype 0,0\nkey Enter\ntype 1,0\nkey Enter\nanswer 确定\ntype 0,1\nkey Enter\nkey Esc\n"), 0);
  ExpectPrinted(f, {"message: 提示: 标注已满(最多200个),不能再标注. -> 确定", "prompt: 请选择标注起点:"});
  EXPECT_EQ(f.doc->dimCount, kDimensionRows);
  EXPECT_EQ(f.doc->history.historyCurrent, 1) << "nothing stored, no snapshot";
}

}  // namespace
}  // namespace zantor
