// The edit menu's contour deletion and the undo and redo commands as the editor runs them, and the
// print command's request, driven by scripts.
#include <gtest/gtest.h>

#include <array>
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

TEST(EditMenuScripts, UndoAndRedoEmptyTheInputAndFrameTheSavedViewWindow) {
  ScriptFixture f;
  f.Play("menu 两点连线\ntype 0,0\nkey Enter\ntype 100,0\nkey Enter\nkey Esc\n");  // saved with the window ±20
  f.Play("key F9\nmenu 两点连线\ntype 0,50\nkey Enter\ntype 100,50\nkey Enter\nkey Esc\nkey F9\n");
  const ViewState framedAll = f.editor.view;

  // Undo in the middle of a typed point: the typed text is gone (Enter takes an empty answer, the
  // origin), the command goes on.
  ASSERT_EQ(f.Play("menu 两点连线\ntype 7,7\nkey F11\nkey Enter\n"), 0);
  ExpectPrinted(f, {"echo: 7,7", "echo: 取消!", "echo: 0.000  0.000", "prompt: 请指定直线结束点坐标:"});
  EXPECT_EQ(f.Entities(), 1);
  EXPECT_EQ(f.editor.command.commandNumber, 1);
  const ViewExtent& e = f.editor.view.viewExtent;
  EXPECT_EQ(f.doc->viewWindow, (std::array<double, 4>{-20, -20, 20, 20}));
  EXPECT_EQ(e.minX, -20.0);
  EXPECT_EQ(e.maxY, 20.0);
  EXPECT_DOUBLE_EQ(f.editor.view.viewScale, 0.8 * 700 / 40) << "the saved window, not the drawing, is framed";
  EXPECT_EQ(f.editor.view.viewCentreX, 0.0);

  // Redo loads the snapshot saved after the first show-all: the window around the first line.
  ASSERT_EQ(f.Play("key Esc\nmenu 两点连线\ntype 3\nmenu 重复操作\n"), 0);
  ExpectPrinted(f, {"echo: 取消!"});
  EXPECT_TRUE(f.editor.command.inputBuffer.empty());
  EXPECT_EQ(f.editor.command.commandNumber, 1);
  EXPECT_EQ(f.Entities(), 2);
  EXPECT_EQ(f.editor.view.viewExtent.minX, 0.0);
  EXPECT_EQ(f.editor.view.viewExtent.maxX, 100.0);
  EXPECT_EQ(f.editor.view.viewCentreY, 0.0);
  EXPECT_EQ(framedAll.viewCentreY, 25.0) << "show all had framed both lines";

  // Nothing to redo: "取消!" and the view stays.
  const double scale = f.editor.view.viewScale;
  f.Play("type 3\nmenu 重复操作\n");
  ExpectPrinted(f, {"echo: 取消!"});
  EXPECT_TRUE(f.editor.command.inputBuffer.empty()) << "also when nothing was loaded";
  EXPECT_EQ(f.editor.view.viewScale, scale);
}

TEST(EditMenuScripts, APanIsKeptAsTheSavedViewWindowWhenItEnds) {
  ScriptFixture f;
  const std::array<double, 4> before = f.doc->viewWindow;
  f.Play("menu 窗口平移\nclick 0,0\nmove 5,0\n");
  EXPECT_NE(f.editor.view.viewExtent.minX, before[0]) << "the view follows the drag";
  EXPECT_EQ(f.doc->viewWindow, before) << "but the drawing does not change while it drags";
  f.Play("press 0,0\n");
  const ViewExtent& e = f.editor.view.viewExtent;
  EXPECT_EQ(f.doc->viewWindow, (std::array<double, 4>{e.minX, e.minY, e.maxX, e.maxY}));
  EXPECT_NE(f.doc->viewWindow, before);
}

TEST(EditMenuScripts, PrintIsHandedToTheDesktop) {
  ScriptFixture f;
  EXPECT_EQ(f.Play("menu 打印\n"), 0);
  ExpectPrinted(f, {"print: view"});
}

// The property panel follows whatever the picture shows: an undo that takes its line away gives way to
// the drawing's page, a redo and a fit are counted and framed there at once.
TEST(EditMenuScripts, PropertyPanelFollowsUndoRedoAndTheView) {
  ScriptFixture f;
  f.Play("menu 两点连线\ntype 0,0\nkey Enter\ntype 100,0\nkey Enter\ntype 0,10\nkey Enter\ntype 60,10\nkey Enter\n"
         "key Esc\n");
  const auto value = [&f](size_t row) { return f.editor.panel.rows.at(row).value; };
  ASSERT_EQ(f.Play("click 30,10\n"), 0);
  ASSERT_EQ(f.editor.panel.propertyPage, kPageLine);
  EXPECT_EQ(value(13), "60.0000 ");

  ASSERT_EQ(f.Play("menu 取消操作\n"), 0);
  ASSERT_EQ(f.Entities(), 1);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageDrawing) << "the line shown is gone";
  EXPECT_EQ(value(1), "1 ") << "实体数";

  ASSERT_EQ(f.Play("menu 重复操作\n"), 0);
  EXPECT_EQ(value(1), "2 ");
  ASSERT_EQ(f.Play("key F9\n"), 0);
  EXPECT_EQ(value(5), "50.0000 ") << "中心点x of the fitted view";
}

}  // namespace
}  // namespace zantor
