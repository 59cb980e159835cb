// The process tables from zantor-cli: a script run in a program folder of its own (--home) fills the
// plan from the example library, and "3b --process" writes the same program from the same library.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_fixture.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

using ProcessCliTest = CliTest;

// A 40 x 30 plate with a path threaded inside, cut 100 um aside; the process chosen in the dialog.
std::string PlateJob(const fs::path& drawing, const fs::path& program) {
  return "menu 长方形\ntype 0,0\nkey Enter\ntype 40,30\nkey Enter\nkey Esc\n"
         "save " + drawing.string() + "\n"
         "menu 加工路径\ntype 5,5\nkey Enter\n"
         "dialog 钼丝补偿量=100 button=右 ok\n"
         "type 0,0\nkey Enter\nanswer 确定\ntype 0,30\nkey Enter\n"
         "dialog 材料=S45C 厚度=40 Ra值=1.0 button=查找普通工艺 凸凹模=凹模 ok\nmenu 加工工艺\n"
         "save " + program.string() + "\n";
}

TEST_F(ProcessCliTest, ScriptInItsOwnHomeUsesTheExampleLibraryAndThe3BCommandAgrees) {
  const fs::path own = scratch / "shop";
  fs::create_directory(own);
  const fs::path drawing = scratch / "plate.dgr", program = scratch / "plate.3b";
  const fs::path file = scratch / "job.script";
  test::WriteFileBytes(file, PlateJob(drawing, program));
  const CliRun run = Run({"script", "--home", own.string(), file.string()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Printed(run, "dialog: 加工工艺设定 -> ok")) << run.out;

  // The library was installed in the home and the work files written there; the snapshots were not.
  EXPECT_TRUE(fs::exists(own / "gongyi" / "0004010.txt"));
  EXPECT_EQ(test::ReadFileBytes(own / "work" / "jiagcs.txt"), "S45C\r\n40\r\n1.0\r\n");
  EXPECT_EQ(test::ReadFileBytes(own / "work" / "gongjgd.txt"), "40\r\n");
  EXPECT_EQ(test::ReadFileBytes(own / "work" / "jiagbl.txt"), "0.000000 2 0 0 0\n");
  EXPECT_TRUE(fs::is_empty(own / "temp"));
  EXPECT_FALSE(fs::exists(home / "work" / "jiagcs.txt"));

  // The library's passes and generator settings are in the program.
  const std::string text = test::ReadFileBytes(program);
  for (const char* expected : {"times:1 40 8 0 10\r\n", "times:2 24 6 0 20\r\n", "times:3 12 4 0 30\r\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // The 3B command with the same library (ZANTOR_HOME is the program folder it reads) writes the same.
  fs::create_directories(home / "gongyi");
  fs::copy_file(own / "gongyi" / "0004010.txt", home / "gongyi" / "0004010.txt");
  const fs::path again = scratch / "again.3b";
  const CliRun command = Run({"3b", drawing.string(), "-o", again.string(), "--path", "5,5,0,0,0,30", "--offset",
                              "100", "--side", "right", "--die", "--process", "gongyi,S45C,40,1.0"});
  ASSERT_EQ(command.status, 0) << command.err;
  EXPECT_EQ(test::ReadFileBytes(again), text);
}

TEST_F(ProcessCliTest, ScriptWithoutHomeKeepsTheProgramFolderAlone) {
  const CliRun run = RunScript("dialog 材料=S45C 厚度=40 Ra值=1.0 切割次数=1 ok\nmenu 加工工艺\n");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_FALSE(fs::exists(home / "work" / "jiagcs.txt"));
  EXPECT_EQ(Run({"script", "--home", (scratch / "missing").string(), "x"}).status, 2);
}

TEST_F(ProcessCliTest, ProcessOptionRefusals) {
  const fs::path drawing = scratch / "plate.dgr";
  ASSERT_EQ(RunScript("menu 长方形\ntype 0,0\nkey Enter\ntype 40,30\nkey Enter\nkey Esc\nsave " + drawing.string() + "\n")
                .status,
            0);
  const std::vector<std::string> base = {"3b", drawing.string(), "-o", (scratch / "p.3b").string(), "--path",
                                         "5,5,0,0,0,30", "--die"};
  const auto with = [&base](std::vector<std::string> more) {
    std::vector<std::string> args = base;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  EXPECT_EQ(Run(with({"--process", "temp,S45C,40,1.0"})).status, 2);
  EXPECT_EQ(Run(with({"--process", "S45C,40,1.0"})).status, 2);
  EXPECT_EQ(Run(with({"--process", "gongyi,S45C,40,1.0", "--passes", "120,100"})).status, 2);

  const CliRun missing = Run(with({"--process", "best,(SKD11,Cr12),60,0.8"}));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("没有找到工艺文件best/0106008.txt!"), std::string::npos) << missing.err;
  const CliRun path = Run(with({"--process", "gongyi,S45C,../x,1.0"}));
  EXPECT_EQ(path.status, 1);
  EXPECT_NE(path.err.find("厚度错误!"), std::string::npos) << path.err;
  EXPECT_FALSE(fs::exists(scratch / "p.3b"));
}

}  // namespace
}  // namespace zantor
