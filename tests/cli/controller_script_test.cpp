// zantor-cli script pressing T on a die of three passes: the controller files it writes are accepted by
// the stand-in controller's check, and the launch it reports runs in the program folder.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_fixture.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

using ControllerScriptTest = CliTest;

// A 40 x 30 rectangle, with its outline checked, threaded at (20,15) inside, cut in at (0,0)
// toward (40,0), offset 100 to the left, and planned as a die of three passes.
constexpr char kThreePassDie[] =
    "menu 长方形\ntype 0,0\nkey Enter\ntype 40,30\nkey Enter\nkey Esc\n"
    "answer 确定\nmenu 检查轮廓\n"
    "menu 加工路径\ntype 20,15\nkey Enter\ndialog 钼丝补偿量=100 button=左 ok\ntype 0,0\nkey Enter\n"
    "answer 确定\ntype 40,0\nkey Enter\n"
    "dialog button=修改切割次数 button=3 凸/凹模=凹模 偏移量=100 button=自动计算多次切割补偿 ok\n"
    "menu 多次切割参数\n";

// Key T must write `main.nc` and `down.txt` into the run's home folder, and print the controller
// it launches together with the folder it runs in.
TEST_F(ControllerScriptTest, KeyTWritesTheJobThatTheControllerAccepts) {
  const CliRun run = RunScript(std::string(kThreePassDie) + "key T\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const fs::path work = home / "work";
  EXPECT_TRUE(Printed(run, "controller: " + (home / "vandctl").string() + " (in " + home.string() + ")")) << run.out;
  EXPECT_EQ(test::ReadFileBytes(work / "down.txt"), "1");
  const std::string program = test::ReadFileBytes(work / "main.nc");
  // The program opens with the marker of pass 1 and must also hold the marker of pass 3.
  EXPECT_EQ(program.substr(0, 4), "8 1 ");
  EXPECT_NE(program.find("\r\n8 3 "), std::string::npos) << program;
#ifdef ZANTOR_VANDCTL
  const std::string check = std::string(ZANTOR_VANDCTL) + " --check " + Quoted(home.string()) + " > " +
                            Quoted((scratch / "check").string()) + " 2>&1";
  EXPECT_EQ(std::system(check.c_str()), 0) << test::ReadFileBytes(scratch / "check");
  EXPECT_NE(test::ReadFileBytes(scratch / "check").find("main.nc: 路径 1, 切割遍数 3,"), std::string::npos)
      << test::ReadFileBytes(scratch / "check");
  EXPECT_EQ(test::ReadFileBytes(work / "down.txt"), "1") << "the check changes nothing";
#endif
}

// Lower-case `t` is accepted too. With no plan it answers with a message, which the script's
// `answer` closes, exit 0, and it writes neither work file.
TEST_F(ControllerScriptTest, KeyTWithoutAPlanSaysSoAndWritesNothing) {
  const CliRun run = RunScript("answer 确定\nkey t\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Printed(run, "message: 提示: 请定义加工工艺. -> 确定")) << run.out;
  EXPECT_FALSE(fs::exists(home / "work" / "main.nc"));
  EXPECT_FALSE(fs::exists(home / "work" / "down.txt"));
}

}  // namespace
}  // namespace zantor
