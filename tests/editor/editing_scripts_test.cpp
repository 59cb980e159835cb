// The editing commands and transforms driven through their prompts by scripts: trim, fillet, chamfer,
// offset, break, auto-trim, move, rotate, scale and mirror, with their errors and cancels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

// Lines typed into the two-point line command, each "x1,y1 x2,y2".
std::string Lines(std::initializer_list<const char*> lines) {
  // Each string is split at its first blank into two typed points, each taken with Enter; "-10,0
  // 10,0" becomes "type -10,0", Enter, "type 10,0", Enter. All pairs go into one command, which
  // makes separate lines and ends with a single Esc.
  std::string script = "menu 两点连线\n";
  for (const char* line : lines) {
    const std::string text = line;
    const size_t blank = text.find(' ');
    script += "type " + text.substr(0, blank) + "\nkey Enter\ntype " + text.substr(blank + 1) + "\nkey Enter\n";
  }
  return script + "key Esc\n";
}

constexpr char kRectangle[] = "menu 长方形\ntype 0,0\nkey Enter\ntype 10,6\nkey Enter\nkey Esc\n";  // 10 x 6 at the origin

// Slots are numbered from 1 in the order entities were added, so slot 1 is the first line drawn.
const EntityRecord& At(const ScriptFixture& f, int32_t slot) { return f.doc->entities[slot]; }

// The two lines cross at the origin, so the click at (5,0) cuts the horizontal line back to (0,0).
// A typed "1" is refused, and the right click cancels.
TEST(EditingScripts, TrimCutsThePieceUnderTheClickAndRepeats) {
  ScriptFixture f;
  f.Play(Lines({"-10,0 10,0", "0,-10 0,10"}));
  ASSERT_EQ(f.Play("menu 修剪\nclick 5,0\ntype 1\nkey Enter\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 请选择要修剪的图素:", "prompt: 错误！请选择要修剪的图素:", "prompt: 取消!"});
  EXPECT_EQ(At(f, 1).Start(), (Point{-10, 0}));
  EXPECT_NEAR(At(f, 1).End().x, 0.0, 1e-9);
  EXPECT_EQ(f.Entities(), 2);
}

// These lines never cross, so each trim removes a whole line; five trims leave only the
// (0,10)-(1,10) line.
TEST(EditingScripts, TrimAsksBeforeTheRightButtonEndsItAfterMoreThanFiveTrims) {
  ScriptFixture f;
  f.Play(Lines({"0,0 1,0", "0,2 1,2", "0,4 1,4", "0,6 1,6", "0,8 1,8", "0,10 1,10"}));
  // Five trims: the right button cancels at once.
  ASSERT_EQ(f.Play("menu 修剪\nclick 0.5,0\nclick 0.5,2\nclick 0.5,4\nclick 0.5,6\nclick 0.5,8\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 取消!"});
  EXPECT_EQ(f.Printed().find("跳步删除吗？"), std::string::npos);
  ASSERT_EQ(f.Entities(), 1);

  // Six trims: "取消" lets the right button cancel, "确认" ends the command with "完成".
  const std::string sixTrims = Lines({"2,0 3,0", "2,2 3,2", "2,4 3,4", "2,6 3,6", "2,8 3,8"}) +
                               "menu 修剪\nclick 0.5,10\nclick 2.5,0\nclick 2.5,2\nclick 2.5,4\nclick 2.5,6\nclick 2.5,8\n";
  // Five new lines plus the one left make six trims, so the right button now asks first; 取消 lets
  // it cancel, and every line is gone.
  ASSERT_EQ(f.Play(sixTrims + "answer 取消\nrclick\n"), 0);
  ExpectPrinted(f, {"message: 提示: 跳步删除吗？ -> 取消", "prompt: 取消!"});
  EXPECT_EQ(f.Entities(), 0);
  EXPECT_EQ(f.editor.command.commandNumber, 0);

  f.Play(Lines({"0,0 1,0", "0,2 1,2", "0,4 1,4", "0,6 1,6", "0,8 1,8", "0,10 1,10"}));
  // Answered with 确认, the message log shows 确定 and the command ends with 完成 and no cancel.
  ASSERT_EQ(f.Play("menu 修剪\nclick 0.5,0\nclick 0.5,2\nclick 0.5,4\nclick 0.5,6\nclick 0.5,8\nclick 0.5,10\n"
                   "answer 确认\nrclick\n"),
            0);
  ExpectPrinted(f, {"message: 提示: 跳步删除吗？ -> 确定", "prompt: 完成"});
  EXPECT_EQ(f.Printed().find("取消!"), std::string::npos);
  EXPECT_EQ(f.editor.command.commandNumber, 0);
}

TEST(EditingScripts, OffsetModeDialogChoosesTheContourAndItsCancelEndsTheCommand) {
  ScriptFixture f;
  f.Play(kRectangle);
  // The offset-mode dialog is queued before Enter takes the distance; its cancel ends the command
  // without adding anything.
  ASSERT_EQ(f.Play("menu 偏移\nclick 5,0\nclick 5,-1\ntype 1\ndialog cancel\nkey Enter\n"), 0);
  ExpectPrinted(f, {"dialog: 偏移操作模式 -> cancel", "prompt: 取消!"});
  EXPECT_EQ(f.Entities(), 4);
  EXPECT_EQ(f.editor.command.commandNumber, 0);

  // "1)" is refused. Offsetting the whole contour by 1 moves the 0..10 by 0..6 box outward to
  // -1..11 by -1..7, as four new sides in slots 5 to 8.
  ASSERT_EQ(f.Play("menu 偏移\nclick 5,0\nclick 5,-1\ntype 1)\nkey Enter\ntype 1\n"
                   "dialog button=偏移轮廓 ok\nkey Enter\n"),
            0);
  ExpectPrinted(f, {"prompt: 错误！请输入偏移距离:", "dialog: 偏移操作模式 -> ok", "prompt: 请选择要偏移的对象:"});
  ASSERT_EQ(f.Entities(), 8) << "the whole rectangle, one outside it";
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int32_t slot = 5; slot <= 8; ++slot)
    for (const Point p : {At(f, slot).Start(), At(f, slot).End()}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  EXPECT_NEAR(minX, -1.0, 1e-9);
  EXPECT_NEAR(maxX, 11.0, 1e-9);
  EXPECT_NEAR(minY, -1.0, 1e-9);
  EXPECT_NEAR(maxY, 7.0, 1e-9);

  // No dialog answer is queued, so the dialog counts as cancelled and Play returns 1.
  ASSERT_EQ(f.Play("menu 偏移\nclick 5,0\nclick 5,-1\ntype 1\nkey Enter\n"), 1) << "a dialog left unanswered";
  ExpectPrinted(f, {"dialog: 偏移操作模式 -> cancel (not answered)", "prompt: 取消!"});
  EXPECT_EQ(f.Entities(), 8);
}

TEST(EditingScripts, FilletAndChamferTakeTheCornerNearestTheClick) {
  ScriptFixture f;
  f.Play(Lines({"0,0 10,0", "0,0 0,10"}));
  // A radius of 50 cannot fit the 10-long legs, so the location is asked again, and "2+" is
  // refused. Radius 2 then adds the arc in slot 3.
  ASSERT_EQ(f.Play("menu 倒圆角\nclick 1,1\ntype 50\nkey Enter\nclick 1,1\ntype 2+\nkey Enter\ntype 2\nkey Enter\nkey Esc\n"),
            0);
  ExpectPrinted(f, {"prompt: 请选择过渡位置:", "prompt: 请输入过渡圆半径:",
                    "prompt: 无法插入如此大小的过渡圆，请选择过渡位置:", "prompt: 错误！请输入过渡圆半径:",
                    "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 3);
  EXPECT_NEAR(At(f, 3).Radius(), 2.0, 1e-9);

  // An empty answer takes the last radius.
  f.Play(Lines({"20,0 30,0", "20,0 20,10"}));
  f.Play("menu 倒圆角\nclick 21,1\nkey Enter\nkey Esc\n");
  ASSERT_EQ(f.Entities(), 6);
  EXPECT_NEAR(At(f, 6).Radius(), 2.0, 1e-9);

  f.Play(Lines({"0,-20 10,-20", "0,-20 0,-10"}));
  // A chamfer distance of 3 on both perpendicular legs gives a cut line of 3*sqrt(2), about 4.243.
  ASSERT_EQ(f.Play("menu 倒直角\nclick 1,-19\ntype 3\nkey Enter\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 请选择导角位置:", "prompt: 请输入导角距离:", "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 9);
  EXPECT_NEAR(Distance(At(f, 9).Start(), At(f, 9).End()), 3.0 * std::sqrt(2.0), 1e-9);
}

TEST(EditingScripts, ChamferAndFilletAllAnswerTheQuestionInTheBuffer) {
  ScriptFixture f;
  f.Play(kRectangle);
  // "+" is refused. A distance of 1 at the four corners adds four lines, 8 entities, and
  // fillet-all 0.2 then rounds the eight new corners, 16 entities.
  ASSERT_EQ(f.Play("menu 全倒直角\ntype +\nkey Enter\ntype 1\nkey Enter\n"), 0);
  ExpectPrinted(f, {"echo: 请导角距离:", "prompt: 错误！请导角距离:"});
  EXPECT_EQ(f.Entities(), 8);
  f.Play("menu 全倒圆角\ntype 0.2\nkey Enter\n");
  EXPECT_EQ(f.Entities(), 16);
}

TEST(EditingScripts, OffsetBreakAndAutoTrim) {
  ScriptFixture f;
  f.Play(Lines({"-10,0 10,0"}));
  // The click (0,3) above the line picks the side, so the distance 2 puts the copy at y=2.
  ASSERT_EQ(f.Play("menu 偏移\nclick 5,0\nclick 0,3\ntype 2\ndialog button=偏移图素 ok\nkey Enter\nkey Esc\n"), 0);
  ExpectPrinted(f, {"prompt: 请选择要偏移的对象:", "prompt: 请选择偏移方向:", "prompt: 请输入偏移距离:",
                    "prompt: 选择偏移对象(单体[D]轮廓[K]):", "dialog: 偏移操作模式 -> ok", "prompt: 取消!"});
  ASSERT_EQ(f.Entities(), 2);
  EXPECT_NEAR(At(f, 2).Start().y, 2.0, 1e-9);

  // The copy at y=2 is broken at (3,2), so slot 2 now ends there and a third entity appears.
  ASSERT_EQ(f.Play("menu 打断\nclick 5,2\ntype 3,7\nkey Enter\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 请选择需要打断的对象:", "prompt: 请输入断点坐标:", "prompt: 请选择一段图素:"});
  ASSERT_EQ(f.Entities(), 3);
  EXPECT_NEAR(At(f, 2).End().x, 3.0, 1e-9);
  EXPECT_NEAR(At(f, 2).End().y, 2.0, 1e-9);

  // A cross of two lines: each has one cut point, so both go; the rest has none.
  f.Play("menu 清空\n" + Lines({"-5,0 5,0", "0,-5 0,5"}));
  f.Play("menu 自动修剪\n");
  EXPECT_EQ(f.Entities(), 0);
}

TEST(EditingScripts, MoveCollectsObjectsTakesPointsOrADisplacementAndAsksToKeep) {
  ScriptFixture f;
  f.Play(Lines({"1,1 4,1"}));
  ASSERT_EQ(f.Play("menu 平移\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 选择平移对象:", "prompt: 取消平移操作:"});

  // Base (1,1) to (3,4) moves the line by (2,3), so its start goes from (1,1) to (3,4). Q is
  // refused, and N drops the original.
  ASSERT_EQ(f.Play("menu 平移\nclick 2,1\nrclick\ntype 1,1\nkey Enter\ntype 3,4\nkey Enter\nkey Q\nkey N\n"), 0);
  ExpectPrinted(f, {"prompt: 指定平移基点(X,Y)(或位移(D)):", "prompt: 指定第二个点(X,Y):",
                    "prompt: 是否保留原对象(是[Y]否[N]):", "prompt: 错误命令！是否保留原对象(是[Y]否[N]):",
                    "prompt: 完成移动."});
  EXPECT_EQ(At(f, 1).Start(), (Point{3, 4}));

  // The line starting at (3,4), displaced by (0,-10) twice with the original kept, gives copies at
  // y=-6 and y=-16; slot 3 is the second copy.
  ASSERT_EQ(f.Play("menu 平移\nclick 4,4\nrclick\nkey D\ntype 0,-10\nkey Enter\nkey Y\ntype 2\nkey Enter\n"), 0);
  ExpectPrinted(f, {"prompt: 指定位移(X,Y):", "prompt: 请输入平移复制次数:", "prompt: 平移完成."});
  ASSERT_EQ(f.Entities(), 3);
  EXPECT_EQ(At(f, 3).Start(), (Point{3, -16}));

  // A right click at the keep step cancels the move and clears the selection.
  f.Play("menu 平移\nclick 4,4\nrclick\nrclick\n");
  ExpectPrinted(f, {"prompt: 取消移动."});
  EXPECT_TRUE(f.doc->selectionList.empty());

  // A window dragged while idle selects; move then starts at its base point.
  ASSERT_EQ(f.Play("view 800,600\npress 2,3\nmove 7,5\nrelease 7,5\nmenu 平移\n"), 0);
  EXPECT_EQ(f.doc->selectionList, (std::vector<int32_t>{1}));
  ExpectPrinted(f, {"prompt: 指定平移基点(X,Y)(或位移(D)):"});
}

TEST(EditingScripts, RotateScaleAndMirrorTheSelection) {
  ScriptFixture f;
  f.Play(Lines({"1,0 5,0"}));
  // Turning (1,0)-(5,0) about the origin three times by 90 degrees keeps copies at 90, 180 and
  // 270; slot 4, at 270, runs from (0,-1) to (0,-5).
  ASSERT_EQ(f.Play("menu 旋转\nclick 3,0\nrclick\ntype 0,0\nkey Enter\ntype 90\nkey Enter\nkey Y\ntype 3\nkey Enter\n"), 0);
  ExpectPrinted(f, {"prompt: 选择旋转对象:", "prompt: 指定旋转基点坐标(X,Y):", "prompt: 请输入旋转角度:",
                    "prompt: 要保留原对象吗?[是(Y)否(N)]:", "prompt: 请输入旋转次数:", "prompt: 完成旋转操作."});
  ASSERT_EQ(f.Entities(), 4);
  EXPECT_NEAR(At(f, 4).Start().x, 0.0, 1e-9);
  EXPECT_NEAR(std::min(At(f, 4).Start().y, At(f, 4).End().y), -5.0, 1e-9);
  EXPECT_NEAR(std::max(At(f, 4).Start().y, At(f, 4).End().y), -1.0, 1e-9);

  // A factor of 0 is refused. Factor 2 about the origin takes the end from x=5 to x=10.
  ASSERT_EQ(f.Play("menu 缩放\nclick 3,0\nrclick\ntype 0,0\nkey Enter\ntype 0\nkey Enter\ntype 2\nkey Enter\n"), 0);
  ExpectPrinted(f, {"prompt: 请缩放对象:", "prompt: 指定缩放基点坐标(X,Y):", "prompt: 请输入缩放系数:",
                    "prompt: 缩放系数必须大于0!请输入缩放系数:", "prompt: 完成缩放操作."});
  EXPECT_NEAR(At(f, 1).End().x, 10.0, 1e-9);

  // Esc ends the object step of mirror; Y keeps the original, Enter mirrors.
  ASSERT_EQ(f.Play("menu 镜像\nclick 0,3\nkey Esc\ntype (\nkey Enter\ntype 0,10\nkey Enter\ntype 10,10\nkey Enter\n"
                   "key Y\nkey Enter\n"),
            0);
  ExpectPrinted(f, {"prompt: 请选择镜像对象:", "prompt: 指定镜面线的第一点:", "prompt: 输入错误,重新指定镜面线的第一点:",
                    "prompt: 指定镜面线的第二点:", "prompt: 要保留原对象吗?[是(Y)否(N)]:", "prompt: 完成镜像操作."});
  ASSERT_EQ(f.Entities(), 5);
  EXPECT_NEAR(std::min(At(f, 5).Start().y, At(f, 5).End().y), 15.0, 1e-9);
  EXPECT_NEAR(std::max(At(f, 5).Start().y, At(f, 5).End().y), 19.0, 1e-9);
}

}  // namespace
}  // namespace zantor
