// "加工工艺设定" driven by scripts against a program folder holding the example library: the table
// found by material, thickness and Ra becomes the plan, and the 3B program cuts the library's passes.
#include <filesystem>
#include <string>

#include "files/working_folders.h"
#include "script_support.h"

namespace zantor {
namespace {
namespace fs = std::filesystem;

constexpr char kRectangle[] = "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n";
// A path on the rectangle: threaded at (2,2), cut in at (0,2), running up the left side.
constexpr char kPath[] =
    "menu 加工路径\ntype 2,2\nkey Enter\ndialog ok\ntype 0,2\nkey Enter\nanswer 确定\ntype 0,5\nkey Enter\n";

struct ProcessScriptFixture : test::ScriptFixture {
  ProcessScriptFixture() {
    PrepareWorkingFolders(dir);
    InstallExampleLibrary(dir, fs::path(ZANTOR_FIXTURES) / ".." / ".." / "data" / "gongyi");
  }
};

TEST(ProcessScripts, TheLibraryTableBecomesThePlanOfTheProgram) {
  ProcessScriptFixture f;
  f.Play(kRectangle);
  ASSERT_EQ(f.Play(kPath), 0) << f.Printed();
  ASSERT_EQ(f.doc->pathCount, 1);
  ASSERT_EQ(f.Play("dialog 材料=S45C 厚度=40 Ra值=1.0 button=查找普通工艺 凸凹模=凹模 ok\nmenu 加工工艺\n"), 0)
      << f.Printed();
  ExpectPrinted(f, {"dialog: 加工工艺设定 -> ok"});
  EXPECT_EQ(f.doc->passCount, 3);
  EXPECT_EQ(f.doc->punchDieMode, 2);
  EXPECT_EQ(std::vector<int32_t>(f.doc->passOffsetUm.begin(), f.doc->passOffsetUm.begin() + 3),
            (std::vector<int32_t>{140, 110, 100}));
  EXPECT_EQ(test::ReadFileBytes(f.dir / "work" / "jiagcs.txt"), "S45C\r\n40\r\n1.0\r\n");

  // The passes run 0.14, 0.11 and 0.10 mm beside the 10 mm sides, each with the library's generator
  // settings on its "times:" line.
  const fs::path program = f.dir / "plate";
  ASSERT_EQ(f.Play("file " + program.string() + "\nmenu 生成3B文件\n"), 0) << f.Printed();
  const std::string text = test::ReadFileBytes(f.dir / "plate.3b");
  for (const char* expected : {"B  10280 GX", "B  10220 GX", "B  10200 GX", "times:1 40 8 0 10\r\n",
                               "times:2 24 6 0 20\r\n", "times:3 12 4 0 30\r\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;

  // A cell by its row and label, and "补偿" for a 200 um wire.
  ASSERT_EQ(f.Play("dialog 第二次钼丝偏移=130 钼丝直径=200 button=补偿 ok\nmenu 加工工艺\n"), 0) << f.Printed();
  EXPECT_EQ(std::vector<int32_t>(f.doc->passOffsetUm.begin(), f.doc->passOffsetUm.begin() + 3),
            (std::vector<int32_t>{150, 140, 110}));
  EXPECT_EQ(test::ReadFileBytes(f.dir / "work" / "muszj.txt"), "200");
}

TEST(ProcessScripts, RefusalsKeepTheDialogOpen) {
  ProcessScriptFixture f;
  EXPECT_EQ(f.Play("answer 确定\ndialog 切割次数=11 ok\nmenu 加工工艺\n"), 1);
  ExpectPrinted(f, {"message: 提示: 切割次数错误! -> 确定", "dialog: 加工工艺设定 stays open"});
  EXPECT_EQ(f.doc->passCount, 0);

  ProcessScriptFixture path;
  EXPECT_EQ(path.Play("answer 确定\ndialog 材料=S45C 厚度=5/../x Ra值=1.0 button=查找普通工艺 cancel\nmenu 加工工艺\n"), 0);
  ExpectPrinted(path, {"message: 提示: 厚度错误! -> 确定", "dialog: 加工工艺设定 -> cancel"});
}

TEST(ProcessScripts, RowNumberIsAnsweredAfterTheDialog) {
  ProcessScriptFixture f;
  EXPECT_EQ(f.Play("dialog 材料=S45C 厚度=20 Ra值=5.0 button=查找普通工艺 button=插入某行工艺 ok\ndialog 遍数=1 ok\n"
                   "menu 加工工艺\n"),
            0)
      << f.Printed();
  ExpectPrinted(f, {"dialog: 输入遍数 -> ok"});
  EXPECT_EQ(f.doc->passCount, 2);
  EXPECT_EQ(f.doc->passOffsetUm[1], 100);
}

}  // namespace
}  // namespace zantor
