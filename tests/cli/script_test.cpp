// zantor-cli script run as a program: the typical job from the rectangle to the 3B program, and the exit
// statuses of unanswered questions and bad lines.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_fixture.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

using ScriptTest = CliTest;

// A script that builds, checks and saves the plate, then defines its path, must write the same 3B
// bytes as the `3b` command given the same points, offset and side.
TEST_F(ScriptTest, TypicalJobWritesTheSameProgramAsThe3BCommand) {
  const fs::path drawing = scratch / "plate.dgr";
  const fs::path program = scratch / "plate.3b";
  const CliRun run = RunScript(
      "# a 40 x 30 plate cut 100 um to the right, from a threading point below and left of its corner\n"
      "menu 长方形\n"
      "type 0,0\nkey Enter\n"
      "type 40,30\nkey Enter\n"
      "key Esc\n"
      "answer 确定\n"
      "menu 检查轮廓\n"
      "save " + drawing.string() + "\n"
      "menu 加工路径\n"
      "type -5,-5\nkey Enter\n"
      "dialog 钼丝补偿量=100 button=右 ok\n"
      "type 0,0\nkey Enter\n"
      "answer 确定\n"
      "type 40,0\nkey Enter\n"
      "save " + program.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // Each prompt, echo, dialog and message must appear as a whole line of the script's output.
  for (const char* line : {"prompt: 请输入长方形起始角坐标:", "prompt: 请指定长方形对角点坐标:", "echo: 40,30",
                           "prompt: 取消!", "message: 提示: 没有错误! -> 确定", "prompt: 请输入穿丝点坐标:",
                           "prompt: 请输入轮廓上的入切点:", "dialog: 钼丝补偿偏移方向 -> ok",
                           "prompt: 请定义加工方向(点击鼠标左键确定)：",
                           "message: 提示: 加工路径定义完毕，请用加工预览检查! -> 确定"})
    EXPECT_TRUE(Printed(run, line)) << line << "\n" << run.out;

  const fs::path expected = scratch / "expected.3b";
  // The reference program is made from the drawing the script saved, with the path (-5,-5), (0,0),
  // (40,0) the script typed.
  const CliRun reference = Run({"3b", drawing.string(), "-o", expected.string(), "--path", "-5,-5,0,0,40,0",
                                "--offset", "100", "--side", "right"});
  ASSERT_EQ(reference.status, 0) << reference.err;
  const std::string written = test::ReadFileBytes(program);
  // This check keeps two empty files from passing as equal.
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, test::ReadFileBytes(expected));
}

// The drawing is saved, previewed, closed with the right button, given a new line, and then saved
// by the menu item before `save` names `copy.dgr`.
TEST_F(ScriptTest, PreviewRunsFromItsMenuItemAndTheNextSaveGoesToTheOperatorsFile) {
  const fs::path drawing = scratch / "plate.dgr";
  const fs::path copy = scratch / "copy.dgr";
  const CliRun run = RunScript(
      "menu 长方形\ntype 0,0\nkey Enter\ntype 40,30\nkey Enter\nkey Esc\n"
      "menu 加工路径\ntype 20,15\nkey Enter\ndialog 钼丝补偿量=100 ok\ntype 20,0\nkey Enter\nanswer 确定\n"
      "type 40,0\nkey Enter\n"
      "save " + drawing.string() + "\n"
      "menu 加工预览\n"
      "rclick\n"
      "menu 两点连线\ntype 50,0\nkey Enter\ntype 60,0\nkey Enter\nkey Esc\n"
      "menu 保存文件\n"
      "save " + copy.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // The save says what it wrote; the preview's own copy of the drawing says nothing; the right button
  // ends the preview.
  const std::string previewThenRightButton =
      "file: " + drawing.string() + "\nprompt: 已保存图形文件: " + drawing.string() + "\nprompt: 取消!\n";
  EXPECT_NE(run.out.find(previewThenRightButton), std::string::npos) << run.out;
  const std::string saved = test::ReadFileBytes(drawing);
  ASSERT_FALSE(saved.empty());
  // The two files are equal only if the menu item wrote the drawing, new line included, to
  // `plate.dgr`.
  EXPECT_TRUE(saved == test::ReadFileBytes(copy)) << "保存文件 wrote the drawing with its new line to plate.dgr";
}

// Exit 0 means every question was answered, 1 means a box, dialog or file dialog was left open,
// and 2 means a line the script cannot run.
TEST_F(ScriptTest, ExitStatusTellsUnansweredQuestionsAndBadLines) {
  struct Case {
    const char* name;
    std::string script;
    int status;
  };
  const Case cases[] = {
      {"answered", "answer 确定\nmenu 检查轮廓\n", 0},
      {"message box without an answer", "menu 两点连线\ntype 0,0\nkey Enter\ntype 5,0\nkey Enter\nmenu 检查轮廓\n", 1},
      {"dialog without an answer", "menu 系统参数\n", 1},
      {"file dialog without an answer", "menu 另存文件\nanswer 确定\n", 1},
      {"unknown action", "jump 1,2\n", 2},
      {"unknown menu item", "menu 不存在\n", 2},
      {"point that is not a point", "click 1;2\n", 2},
      {"dialog without ok or cancel", "dialog 钼丝补偿量=100\n", 2},
  };
  for (const Case& c : cases) {
    const CliRun run = RunScript(c.script);
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
  }
  // A script file that does not exist is a run failure with exit 1, and more than one script
  // argument is a usage error with exit 2.
  EXPECT_EQ(Run({"script", (scratch / "missing.script").string()}).status, 1);
  EXPECT_EQ(Run({"script", "a", "b"}).status, 2);
}

}  // namespace
}  // namespace zantor
