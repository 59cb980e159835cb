// The edit menu's contour deletion driven by scripts.
#include <gtest/gtest.h>

#include <string>

#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ExpectPrinted;
using test::ScriptFixture;

constexpr char kRectangleAndLine[] =
    "menu 长方形\ntype 0,0\nkey Enter\ntype 10,6\nkey Enter\nkey Esc\n"
    "menu 两点连线\ntype 20,0\nkey Enter\ntype 30,0\nkey Enter\nkey Esc\n";

TEST(EditMenuScripts, DeleteContourRemovesTheWholeContourOfThePickAndAsksAgain) {
  ScriptFixture f;
  f.Play(kRectangleAndLine);
  ASSERT_EQ(f.Entities(), 5);
  const int32_t snapshots = f.doc->history.historyCurrent;
  ASSERT_EQ(f.Play("menu 删除轮廓\nclick 50,50\nclick 10,3\nrclick\n"), 0);
  ExpectPrinted(f, {"prompt: 请选择要删除的轮廓:", "prompt: 错误！请选择要删除的轮廓:", "prompt: 完成.", "prompt: 取消!"});
  EXPECT_NE(f.Printed().find("prompt: 完成.\nprompt: 请选择要删除的轮廓:"), std::string::npos);
  ASSERT_EQ(f.Entities(), 1) << "the four sides go, the separate line stays";
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{20, 0}));
  EXPECT_EQ(f.doc->history.historyCurrent, snapshots + 1);

  // A typed label picks too, and an unknown label is refused.
  ASSERT_EQ(f.Play("menu 删除轮廓\ntype L99\nkey Enter\ntype L5\nkey Enter\nkey Esc\n"), 0);
  ExpectPrinted(f, {"prompt: 错误！请选择要删除的轮廓:", "prompt: 完成."});
  EXPECT_EQ(f.Entities(), 0);

  f.Play("menu 取消操作\n");
  EXPECT_EQ(f.Entities(), 1) << "the deletion is undone";
}

}  // namespace
}  // namespace zantor
