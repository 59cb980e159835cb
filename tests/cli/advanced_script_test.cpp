// zantor-cli script with the commands of the menu "高级": the multi-pass plan from its dialog by labels
// and buttons, saved and read back by info; a refused "确认"; the cut-back click off and on a start point.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_fixture.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

using AdvancedScriptTest = CliTest;

TEST_F(AdvancedScriptTest, DiePlanFromTheAutomaticOffsetsIsSavedWithTheDrawing) {
  const fs::path drawing = scratch / "die.dgr";
  const CliRun run = RunScript(
      "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"
      "dialog button=修改切割次数 button=4 凸/凹模=凹模 偏移量=100 button=自动计算多次切割补偿 ok\n"
      "menu 多次切割参数\n"
      "save " + drawing.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Printed(run, "dialog: 多遍切割 -> ok")) << run.out;
  const CliRun info = Run({"info", drawing.string()});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("passOffsetsUm: 145 115 105 100 0 0 0 0 0 0"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("punchDieMode: 2"), std::string::npos) << info.out;
}

TEST_F(AdvancedScriptTest, RefusedConfirmAndCutBackClicks) {
  const CliRun refused = RunScript("answer 确定\ndialog 切割次数=0 凸/凹模=凸模 是否一次切断=一次 ok\nmenu 多次切割参数\n");
  EXPECT_EQ(refused.status, 1) << "the dialog stayed open and the script closed it";
  EXPECT_TRUE(Printed(refused, "message: 提示: 切割次数错误! -> 确定")) << refused.out;

  const CliRun cutBack = RunScript(
      "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"
      "menu 反切位置\nanswer 确定\nclick 5,2.5\nclick 10,5\n");
  ASSERT_EQ(cutBack.status, 0) << cutBack.out << cutBack.err;
  for (const char* line : {"prompt: 请定义反切位置:", "message: 提示: 该点不是图素起点,请重新选择! -> 确定", "echo: 定义完成!"})
    EXPECT_TRUE(Printed(cutBack, line)) << line << "\n" << cutBack.out;
}

}  // namespace
}  // namespace zantor
