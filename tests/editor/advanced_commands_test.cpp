// The commands of the menu "高级" driven by scripts: the multi-pass dialog by labels, keypad and
// buttons with its per-pass parameters, the cut-back position, the special compensation segments and
// clearing every path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

// Draws a 10×5 rectangle from the origin as four lines whose start points include (10,0) and
// (0,5). The cut-back test relies on those points.
constexpr char kRectangle[] = "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n";

// Copies the first count pass offsets. The caller keeps count within passOffsetUm's size.
std::vector<int32_t> FirstOffsets(const Document& doc, int32_t count) {
  return std::vector<int32_t>(doc.passOffsetUm.begin(), doc.passOffsetUm.begin() + count);
}

TEST(MultiPassScripts, AutoOffsetsFromLabelsAndAPlanTypedOnTheKeypad) {
  ScriptFixture f;
  // The path offset is set to 90 before the automatic calculation. Four die passes ending at 100
  // give {145,115,105,100}, and the unused fifth slot stays 0.
  f.doc->pathOffsetUm[0] = 90;
  ASSERT_EQ(f.Play("dialog 切割次数=4 凸/凹模=凹模 偏移量=100 button=自动计算多次切割补偿 ok\nmenu 多次切割参数\n"), 0)
      << f.Printed();
  ExpectPrinted(f, {"dialog: 多遍切割 -> ok"});
  EXPECT_EQ(f.doc->passCount, 4);
  EXPECT_EQ(f.doc->punchDieMode, 2);
  EXPECT_EQ(FirstOffsets(*f.doc, 5), (std::vector<int32_t>{145, 115, 105, 100, 0}));
  EXPECT_EQ(f.doc->history.historyCurrent, 1) << "the stored plan can be undone";

  // The keypad types 2, 5 and then ← removes the 5, giving two passes. 凸模 stores punchDieMode 1
  // where 凹模 stored 2, and 多次 stores cutOffMode 1.
  ASSERT_EQ(f.Play("dialog button=修改切割次数 button=2 button=5 button=← 凸/凹模=凸模 是否一次切断=多次 "
                   "button=修改第一遍补偿 button=1 button=5 button=0 button=修改第二遍补偿 button=1 button=0 button=0 "
                   "button=修改切断补偿 button=1 button=3 button=0 ok\nmenu 多次切割参数\n"),
            0)
      << f.Printed();
  EXPECT_EQ(f.doc->passCount, 2);
  EXPECT_EQ(f.doc->punchDieMode, 1);
  EXPECT_EQ(f.doc->cutOffMode, 1);
  // Only two passes are edited, so the third slot keeps the 105 from the previous plan; the
  // cut-off offset is stored apart at 130.
  EXPECT_EQ(FirstOffsets(*f.doc, 3), (std::vector<int32_t>{150, 100, 105}));
  EXPECT_EQ(f.doc->passOffsetUm[kCutOffOffsetIndex], 130);
}

TEST(MultiPassScripts, RefusedConfirmKeepsTheDialogOpenAndStoresNothing) {
  ScriptFixture f;
  // The answer 确定 is queued first to dismiss the pass-count error. Play returns 1 here, where
  // accepted scripts return 0.
  EXPECT_EQ(f.Play("answer 确定\ndialog 切割次数=11 凸/凹模=凹模 ok\nmenu 多次切割参数\n"), 1);
  ExpectPrinted(f, {"message: 提示: 切割次数错误! -> 确定", "dialog: 多遍切割 stays open"});
  EXPECT_EQ(f.doc->punchDieMode, 0);
  EXPECT_EQ(f.doc->passCount, 0);

  // The edits take what the keypad can type: digits, nine at most; the combo boxes their items.
  for (const char* refused : {"切割次数=-1", "偏移量=1.5", "第一遍补偿=1234567890", "凸/凹模=凸", "第十遍补偿=5"}) {
    EXPECT_EQ(f.Play(std::string("dialog ") + refused + " ok\nmenu 多次切割参数\n"), 1);
    ExpectPrinted(f, {(std::string("dialog: 多遍切割 refuses ") + refused).c_str()});
  }
}

TEST(MultiPassScripts, PassParametersOpenFromTheirModifyButtonAndStoreAtOnce) {
  ScriptFixture f;
  f.doc->passParams[1][0] = 40;  // ticks 32 and 8
  f.doc->passParams[1][1] = 3;   // ticks 2 and 1
  // The first dialog line is answered by the outer plan dialog, whose button opens the parameter
  // dialog. That dialog takes the second line, so its ok is printed before the plan's cancel.
  ASSERT_EQ(f.Play("dialog button=修改第二遍参数 cancel\ndialog button=脉宽8 button=脉间4 button=功率管3 button=功率管8 进给=15 ok\n"
                   "menu 多次切割参数\n"),
            0)
      << f.Printed();
  ExpectPrinted(f, {"dialog: 修改加工参数 -> ok", "dialog: 多遍切割 -> cancel"});
  // Pressing 脉宽8 takes 8 off 32+8, leaving 32; pressing 脉间4 adds 4 to 2+1, giving 7.
  EXPECT_EQ(f.doc->passParams[1][0], 32);
  EXPECT_EQ(f.doc->passParams[1][1], 7);
  EXPECT_EQ(f.doc->passParams[1][9], 15);
  // Tubes 3 and 8 set bits 2 and 7, so tube n sits at bit n-1.
  EXPECT_EQ(f.doc->powerTubeMask[1], 0b10000100);
  EXPECT_EQ(f.doc->history.historyCurrent, 1) << "parameters stored under a cancelled plan can be undone";

  EXPECT_EQ(f.Play("answer 确定\ndialog button=修改第一遍参数 cancel\ndialog 进给=1.5 ok\nmenu 多次切割参数\n"), 1);
  ExpectPrinted(f, {"message: 提示: 进给必须是整数! -> 确定", "dialog: 修改加工参数 stays open"});
  // The refused feed of 1.5 leaves the first pass's feed at 0.
  EXPECT_EQ(f.doc->passParams[0][9], 0);
}

TEST(CutBackScripts, ClickOnAStartPointDefinesItElsewhereTheCommandWaits) {
  ScriptFixture f;
  f.Play(kRectangle);
  // (5,2.5) is inside the rectangle and starts no element, and "(" is not a point; both lead to a
  // retry. (10,0) starts an edge and ends the command, so the last click defines nothing.
  ASSERT_EQ(f.Play("menu 反切位置\nanswer 确定\nclick 5,2.5\ntype (\nkey Enter\nclick 10,0\nclick 0,5\n"), 0)
      << f.Printed();
  ExpectPrinted(f, {"prompt: 请定义反切位置:", "message: 提示: 该点不是图素起点,请重新选择! -> 确定",
                    "prompt: 错误！请定义反切位置:", "echo: 定义完成!"});
  ASSERT_NE(f.doc->cutBackSlot, 0);
  EXPECT_EQ(f.doc->cutBackX, 10.0);
  EXPECT_EQ(f.doc->cutBackY, 0.0);
  EXPECT_EQ(f.doc->entities[f.doc->cutBackSlot].Start(), (Point{10.0, 0.0}));
  EXPECT_EQ(f.editor.command.session, nullptr) << "the command ends once the position is defined";

  // A typed start point is accepted just as a click is.
  ASSERT_EQ(f.Play("menu 反切位置\ntype 0,5\nkey Enter\n"), 0);
  EXPECT_EQ(f.doc->cutBackX, 0.0);
  EXPECT_EQ(f.doc->cutBackY, 5.0);
  ASSERT_EQ(f.Play("menu 清除反切位置\n"), 0);
  EXPECT_EQ(f.doc->cutBackSlot, 0);
}

TEST(SpecialSegmentScripts, RightButtonHandsThePickedElementsOverOnceEach) {
  ScriptFixture f;
  std::filesystem::create_directories(f.dir / "work");
  f.Play(kRectangle);
  // (5,0) is clicked twice but the bottom edge is handed over once. L4 adds a second element, and
  // L99 matches nothing and brings the error prompt.
  ASSERT_EQ(f.Play("menu 特殊补偿段\nclick 5,0\nclick 5,0\nclick 3,2\ntype L4\nkey Enter\ntype L99\nkey Enter\n"
                   "dialog 钼丝补偿量=50 ok\nrclick\n"),
            0)
      << f.Printed();
  ExpectPrinted(f, {"prompt: 请选择特殊补偿图段:", "prompt: 错误！请选择特殊补偿图段:", "dialog: 钼丝补偿偏移方向 -> ok",
                    "prompt: 完成!"});
  ASSERT_EQ(f.doc->specialCodes.size(), 2u);
  EXPECT_EQ(f.doc->specialCodes[1], 4);
  // The 50 µm compensation is stored once per handed-over element and written to work/offset.txt,
  // which is why the work directory is created first.
  EXPECT_EQ(f.doc->specialOffsetUm, (std::vector<double>{50.0, 50.0}));
  EXPECT_EQ(test::ReadFileBytes(f.doc->programDir / "work" / "offset.txt"), "50");
  EXPECT_TRUE(f.doc->selectionList.empty());
  EXPECT_EQ(f.editor.command.session, nullptr);

  // Esc cancels without handing anything over.
  ASSERT_EQ(f.Play("menu 特殊补偿段\nclick 10,2.5\nkey Esc\n"), 0);
  ExpectPrinted(f, {"prompt: 取消!"});
  EXPECT_EQ(f.doc->specialCodes.size(), 2u);
}

TEST(ClearPathsScripts, ClearsPathsAndPlanKeepsTheCutOffAndCanBeUndone) {
  ScriptFixture f;
  f.Play(kRectangle);
  f.doc->pathCount = 2;
  f.doc->passCount = 3;
  f.doc->punchDieMode = 1;
  f.doc->passOffsetUm[0] = 140;
  // The cut-off offset is set apart from the pass offsets to show that clearing keeps it.
  f.doc->passOffsetUm[kCutOffOffsetIndex] = 130;
  f.doc->specialCodes = {1};
  f.doc->specialOffsetUm = {20.0};
  const int32_t before = f.doc->history.historyCurrent;
  ASSERT_EQ(f.Play("menu 清除加工路径\n"), 0);
  ExpectPrinted(f, {"prompt: 清除加工路径.", "prompt: 完成"});
  // The two messages must be printed as separate lines, not joined into one echo.
  EXPECT_FALSE(f.Saw("echo: 完成清除加工路径.")) << "each message on its own line";
  EXPECT_EQ(f.doc->pathCount, 0);
  EXPECT_EQ(f.doc->passCount, 0);
  EXPECT_EQ(f.doc->punchDieMode, 0);
  EXPECT_EQ(f.doc->passOffsetUm[0], 0);
  EXPECT_EQ(f.doc->passOffsetUm[kCutOffOffsetIndex], 130);
  EXPECT_TRUE(f.doc->specialCodes.empty());
  // Clearing stores exactly one snapshot, so it can be undone in one step.
  EXPECT_EQ(f.doc->history.historyCurrent, before + 1);

  // The items whose commands are not built are known but not provided.
  ASSERT_EQ(f.Play("menu 拐角标记\n"), 0);
  ExpectPrinted(f, {"prompt: 此命令尚未提供"});
}

}  // namespace
}  // namespace zantor
