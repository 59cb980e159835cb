// Curves, queries, the file commands with exit, and the machining-path command driven by scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

// Two typed corners, (0,0) and (10,5), each taken with Enter, draw a rectangle as four separate
// sides; NewOpenAndSave counts those four entities.
constexpr char kRectangle[] = "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n";

// The radii answer "0,5" is refused and asked again, and "5,3" is taken. Angles 0 to 360 then give
// the closed ellipse, which is stored as several entities.
TEST(CurveScripts, EllipseAndSpiralRunThroughTheirValuesAndEnd) {
  ScriptFixture f;
  ASSERT_EQ(f.Play("menu 椭圆\ntype 0,0\nkey Enter\ntype 0,5\nkey Enter\ntype 5,3\nkey Enter\n"
                   "type 0\nkey Enter\ntype 360\nkey Enter\n"),
            0);
  ExpectPrinted(f, {"prompt: 请指定中心点坐标:", "prompt: 请输入长短轴半径(A,B):", "prompt: 错误！请输入长短轴半径(A,B):",
                    "prompt: 请输入椭圆起始角度:", "prompt: 请输入椭圆结束角度:", "prompt: 完成椭圆."});
  // The ellipse's entity count is kept so that the spiral can be shown to add entities on top of
  // it.
  const int32_t ellipse = f.Entities();
  EXPECT_GT(ellipse, 3);
  EXPECT_EQ(f.editor.command.commandNumber, 0) << "the ellipse ends after drawing";

  // "(" is not a number, so the end-radius prompt repeats with its error text before 5 is
  // accepted; the spiral then runs from 0 to 720 degrees.
  ASSERT_EQ(f.Play("menu 螺线\ntype 1\nkey Enter\ntype (\nkey Enter\ntype 5\nkey Enter\ntype 0\nkey Enter\ntype 720\nkey Enter\n"),
            0);
  ExpectPrinted(f, {"prompt: 半径:", "prompt: 请输入结束半径:", "prompt: 输入错误！请输入结束半径:",
                    "prompt: 请输入起始角度:", "prompt: 请输入结束角度:"});
  EXPECT_GT(f.Entities(), ellipse);

  // Esc cancels the cycloid part way, and a right click cancels the involute at its first prompt;
  // only the expected prompts and the cancel text are checked.
  f.Play("menu 摆线\ntype 2\nkey Enter\nkey Esc\nmenu 渐开线\nrclick\n");
  ExpectPrinted(f, {"prompt: 半径:", "prompt: 请输入起始角度:", "prompt: 取消!"});
}

// The spline reads its points from the file answered ahead of the command, and it also writes a
// data file beside the program.
TEST(CurveScripts, SplineReadsItsPointFileAndTheGearItsDialog) {
  ScriptFixture f;
  const std::filesystem::path points = f.dir / "points.txt";
  // Five points, so pointCount must come back as 5.
  test::WriteFileBytes(points, "0 0\n1 1\n2 0\n3 -1\n4 0\n");
  // The "file" line queues the answer to the file dialog, so it must come before the menu command
  // that opens that dialog.
  ASSERT_EQ(f.Play("file " + points.string() + "\nmenu 样条曲线\n"), 0);
  EXPECT_GT(f.Entities(), 0);
  EXPECT_EQ(f.doc->pointCount, 5);
  EXPECT_TRUE(std::filesystem::exists(f.doc->programDir / "spdata.d0"));

  // The gear dialog is answered in advance: module 1, 12 teeth in all, 3 wanted, and the compute
  // button is pressed before ok.
  f.Play("menu 清空\ndialog 模数=1 总齿数=12 所需齿数=3 button=计算参数 ok\nmenu 齿轮\n");
  ExpectPrinted(f, {"dialog: 定义齿轮 -> ok"});
  EXPECT_GT(f.Entities(), 3);
  // No file answer is queued this time, so Play returns 1 when the dialog finds nothing to take.
  EXPECT_EQ(f.Play("menu 参数曲线\n"), 1) << "a file dialog without an answer";
}

// From (0,0) to (3,4): length sqrt(9+16)=5, and atan2(4,3)=53.13010 degrees; the second angle is
// its complement, 90-53.13010=36.86990.
TEST(QueryScripts, DistancesAndAnglesArePrinted) {
  ScriptFixture f;
  ASSERT_EQ(f.Play("menu 点点距离及夹角\ntype 0,0\nkey Enter\ntype 3,4\nkey Enter\n"), 0);
  ExpectPrinted(f, {"prompt: 请输入第一点坐标:", "prompt: 请输入第二点坐标:",
                    "echo: X:3.00000    Y:4.00000   长度:5.00000    角度:53.13010  36.86990"});
  // One two-point command makes L1 along the x axis and L2 along the y axis, so they meet at 90
  // degrees. L9 does not exist and is refused, and (3,7) lies 7 from L1.
  f.Play("menu 两点连线\ntype 0,0\nkey Enter\ntype 10,0\nkey Enter\ntype 0,0\nkey Enter\ntype 0,10\nkey Enter\nkey Esc\n"
         "menu 线、线夹角\ntype L1\nkey Enter\ntype L2\nkey Enter\n"
         "menu 点、线距离\ntype 3,7\nkey Enter\ntype L9\nkey Enter\ntype L1\nkey Enter\n");
  ExpectPrinted(f, {"prompt: 请选择第一段直线:", "prompt: 请选择第二条直线:", "echo: 角度:90.00000   90.00000",
                    "prompt: 请输入一点坐标:", "prompt: 错误！请选择直线:", "echo: 距离:7.00000"});
}

// Each answer line is consumed by the next message box in order, and the "file" line answers the
// save-as dialog.
TEST(FileScripts, ExitQuitsOnlyAfterDontSaveOrASaveThatSucceeded) {
  ScriptFixture f;
  // The rectangle makes the drawing unsaved, so exit asks whether to save.
  f.Play(kRectangle);
  // "保存" with the save-as dialog cancelled: the drawing was not saved, so the program stays.
  ASSERT_EQ(f.Play("answer 保存\nfile cancel\nanswer 确定\nmenu 退出\nmenu 圆心、半径\nkey Esc\n"), 0);
  ExpectPrinted(f, {"message: 提示: 您要保存当前文件吗? -> 是(保存)", "message: 警告: 文件没有保存! -> 确定",
                    "prompt: 指定圆心坐标:"});

  const std::filesystem::path saved = f.dir / "plate.dgr";
  // This time the save-as dialog gets a path, so the save succeeds and exit quits; the circle
  // command after it is never reached.
  ASSERT_EQ(f.Play("answer 保存\nfile " + saved.string() + "\nmenu 退出\nmenu 圆心、半径\n"), 0);
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_FALSE(f.Saw("prompt: 指定圆心坐标:")) << "the script ends when the program quits";

  // Cancel at the first save question keeps the program running; a second exit answered with
  // don't-save then quits.
  ASSERT_EQ(f.Play("answer 取消\nmenu 退出\nanswer 不保存\nmenu 退出\nmenu 圆心、半径\n"), 0);
  EXPECT_FALSE(f.Saw("prompt: 指定圆心坐标:"));
}

// save writes the file directly; the new-file question refused with 否 keeps the four sides, 是
// clears them, and open brings back the saved four.
TEST(FileScripts, NewOpenAndSave) {
  ScriptFixture f;
  f.Play(kRectangle);
  const std::filesystem::path saved = f.dir / "rect.dgr";
  ASSERT_EQ(f.Play("save " + saved.string() + "\nanswer 否\nmenu 新建文件\n"), 0);
  EXPECT_EQ(f.Entities(), 4) << "the new drawing was refused";
  ASSERT_EQ(f.Play("answer 是\nmenu 新建文件\n"), 0);
  EXPECT_EQ(f.Entities(), 0);
  ASSERT_EQ(f.Play("open " + saved.string() + "\n"), 0);
  EXPECT_EQ(f.Entities(), 4);
}

// Without a machining path the program file is refused with a warning. After a path is defined
// from threading point (-2,-2), with cut-in (0,0) and direction click (10,0), it is written.
TEST(FileScripts, GenerateProgramWritesTheProgramAndShowsIt) {
  ScriptFixture f;
  f.Play(kRectangle);
  EXPECT_EQ(f.Play("answer 确定\nmenu 生成3B文件\n"), 0);
  ExpectPrinted(f, {"message: 警告: 没有定义加工路径,不能保存3B文件 -> 确定"});

  // The path is given as "Plate", but the file checked is "plate.3b" beside it, and it becomes the
  // document's current path.
  const std::filesystem::path program = f.dir / "Plate";
  ASSERT_EQ(f.Play("menu 加工路径\ntype -2,-2\nkey Enter\ndialog ok\ntype 0,0\nkey Enter\nanswer 确定\ntype 10,0\nkey Enter\n"
                   "file " + program.string() + "\nmenu 生成3B文件\n"),
            0);
  const std::filesystem::path written = f.dir / "plate.3b";
  ExpectPrinted(f, {("editor: " + written.string()).c_str()});
  EXPECT_EQ(test::ReadFileBytes(written).rfind("N0001", 0), 0u);
  EXPECT_EQ(f.doc->currentPath, written.string());
}

// The height dialog and the result message are answered ahead; the click at (5,0) lies on the
// bottom side and picks the rectangle's contour.
TEST(QueryScripts, CutAreaAsksForTheHeightAndTheContour) {
  ScriptFixture f;
  f.Play(kRectangle);
  ASSERT_EQ(f.Play("dialog 高度=2 ok\nmenu 计算面积\nanswer 确定\nclick 5,0\n"), 0);
  ExpectPrinted(f, {"dialog: 请输入高度 -> ok", "prompt: 请选择要计算的轮廓:", "message: 提示: 总面积:60平方毫米 -> 确定"});
}

// The work folder is created first because the path command writes offset.txt there.
TEST(PathScripts, ClickedPathGoesThroughBothDialogsAndTheRightButtonTurnsIt) {
  ScriptFixture f;
  std::filesystem::create_directories(f.doc->programDir / "work");
  f.Play(kRectangle);
  // "(" is refused as the threading point, and the click at (-3,-3) is taken. The cut-in click
  // brings a message, then the cut-in and offset dialogs; the offset is 50 with the left button.
  ASSERT_EQ(f.Play("menu 加工路径\n"
                   "type (\nkey Enter\n"
                   "click -3,-3\n"
                   "answer 确定\nclick 3,3\n"
                   "dialog ok\n"
                   "dialog 钼丝补偿量=50 button=左 ok\n"
                   "click 0,0\n"
                   "rclick\n"
                   "click 5,5\n"),
            0);
  ExpectPrinted(f, {"prompt: 请输入穿丝点坐标:", "prompt: 错误！请输入穿丝点坐标:",
                    "prompt: 请输入轮廓上的入切点(如果切点在直线或圆弧上,先打断):",
                    "message: 提示: 请选择图段起末点,如果不是请打断. -> 确定", "dialog: 切入点参数 -> ok",
                    "dialog: 钼丝补偿偏移方向 -> ok",
                    "prompt: 请定义加工方向(箭头方向为走丝方向,绿色线为加工第一段，点击左键确定方向,右键换另一方向）：",
                    "prompt: 加工路径定义完成,请用加工预览检查.(如果是跳步模请输入下一步的穿丝点):"});
  // The left button stores side 0 together with the 50 typed in the dialog.
  ASSERT_EQ(f.doc->pathCount, 1);
  EXPECT_EQ(f.doc->pathOffsetUm[0], 50.0);
  EXPECT_EQ(f.doc->pathOffsetSide[0], 0);
  EXPECT_EQ(f.doc->pathCutInX[0], 0.0);
  EXPECT_EQ(f.doc->pathCutInY[0], 0.0);
  // The direction is stored as the point (0,5), the far end of the left side that starts at the
  // cut-in point (0,0).
  EXPECT_NEAR(f.doc->pathDirX[0], 0.0, 1e-9) << "the right button took the side that ends at the cut-in point";
  EXPECT_NEAR(f.doc->pathDirY[0], 5.0, 1e-9);
  // The offset file holds the typed value as text, here "50".
  EXPECT_EQ(test::ReadFileBytes(f.doc->programDir / "work" / "offset.txt"), "50");

  // Starting again asks whether the paths may go.
  f.Play("key Esc\ndialog cancel\nmenu 加工路径\n");
  EXPECT_EQ(f.doc->pathCount, 1);
  f.Play("dialog ok\nmenu 加工路径\n");
  ExpectPrinted(f, {"dialog: 是否清除已有加工路径 -> ok", "prompt: 请输入穿丝点坐标:"});
  EXPECT_EQ(f.doc->pathCount, 0);
}

// Behind each prompt the command line keeps the point the step took: typed text as typed (the rubber
// line's read-out of the mouse gives way to it), a clicked cut-in point where it snapped. The direction
// step says on which side of the outline the wire runs, again after every swap.
TEST(PathScripts, CommandLineShowsThePointsTakenAndTheSideOfTheWire) {
  // The clicked threading point is echoed with three decimals. The typed cut-in "0,0" is echoed as
  // typed, even though the mouse was last moved to (7,2).
  ScriptFixture f;
  std::filesystem::create_directories(f.doc->programDir / "work");
  f.Play(kRectangle);
  ASSERT_EQ(f.Play("menu 加工路径\nclick 5,-3\nmove 7,2\ntype 0,0\ndialog 钼丝补偿量=50 button=左 ok\nkey Enter\n"), 0);
  EXPECT_NE(f.Printed().find("prompt: 请输入穿丝点坐标:\necho: 5.000  -3.000\n"), std::string::npos) << f.Printed();
  EXPECT_NE(f.Printed().find("echo: 0,0\ndialog: 钼丝补偿偏移方向 -> ok\nprompt: 请定义加工方向(点击鼠标左键确定)："),
            std::string::npos)
      << f.Printed();

  // A click at (10.001,5.001) snaps to the corner (10,5), which brings the cut-in dialog. The two
  // right clicks swap the direction twice, so the side read-out goes outside, inside, outside.
  ASSERT_EQ(f.Play("key Esc\nmenu 加工路径\nclick 5,-3\ndialog ok\ndialog 钼丝补偿量=50 button=左 ok\n"
                   "click 10.001,5.001\nrclick\nrclick\n"),
            0)
      << f.Printed();
  const std::string directionPrompt =
      "prompt: 请定义加工方向(箭头方向为走丝方向,绿色线为加工第一段，点击左键确定方向,右键换另一方向）：\n";
  // The right side runs down from the corner, clockwise round the plate: its left is outside.
  EXPECT_NE(f.Printed().find("echo: 10.000  5.000\ndialog: 切入点参数 -> ok\ndialog: 钼丝补偿偏移方向 -> ok\n" +
                             directionPrompt +
                             "echo: 钼丝在轮廓外侧\necho: 钼丝在轮廓内侧\necho: 钼丝在轮廓外侧\n"),
            std::string::npos)
      << f.Printed();
  // Only the snapped (10,5) may appear; the raw click coordinates must not be echoed.
  EXPECT_EQ(f.Printed().find("10.001"), std::string::npos) << "the mouse position is not the cut-in point";
  const Feedback& shown = f.editor.feedback;
  EXPECT_TRUE(shown.trackOn) << "the wire's first element beside the arrow";
  EXPECT_EQ(shown.track.kind, EntityKind::Line);
  // The feedback track is the right side (x=10) moved out by the 50 offset, read as 0.05 drawing
  // units: 10+0.05=10.05.
  EXPECT_NEAR(shown.track.Start().x, 10.05, 1e-9);
  EXPECT_NEAR(shown.track.End().x, 10.05, 1e-9);
  // A left click confirms the direction, and the track is switched off.
  ASSERT_EQ(f.Play("click 5,2\n"), 0);
  EXPECT_FALSE(f.editor.feedback.trackOn) << "committed";
}

// The outline is open: one continuous-line command draws (0,0)-(10,0)-(10,5).
TEST(PathScripts, TypedThreadingPointOnAnEndStartsTheOpenOutline) {
  ScriptFixture f;
  f.Play("menu 连续线\ntype 0,0\nkey Enter\ntype 10,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n");
  // Typing the threading point at the end (0,0) starts the open outline from there. Enter after
  // the offset dialog, with 80, goes to the side step, and the click (5,-2) below the first
  // element picks its side.
  ASSERT_EQ(f.Play("menu 加工路径\nmove 2,0\ntype 0,0\ndialog 钼丝补偿量=80 ok\nkey Enter\nclick 5,-2\n"), 0);
  ExpectPrinted(f, {"dialog: 钼丝补偿偏移方向 -> ok", "echo: 轮廓定义完成.", "prompt: 请选择偏移方向.",
                    "prompt: 加工路径定义完成,请用加工预览检查.(如果是跳步模请输入下一步的穿丝点):"});
  ASSERT_EQ(f.doc->pathCount, 1);
  EXPECT_EQ(f.doc->pathOpen[0], 1);
  EXPECT_EQ(f.doc->pathOffsetUm[0], 80.0);
  EXPECT_EQ(f.doc->pathOffsetSide[0], 1) << "the click lies right of the first element running away from the end";
}

}  // namespace
}  // namespace zantor
