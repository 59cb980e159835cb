// The command state machine: starting commands from the table, cancelling with Esc and the right
// button, the candidate list, and the line commands driven by clicks and by typing.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/command_state.h"
#include "editor/command_table.h"
#include "editor/command_window.h"
#include "editor/keyboard_input.h"
#include "editor/mouse_input.h"
#include "editor/typed_input.h"
#include "editor/view_commands.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

using test::EditorFixture;

// Feeds each character through OnChar as typing would; a "\r" ends the typed input.
void Type(Editor& editor, std::u32string_view text) {
  for (char32_t ch : text) OnChar(editor, ch);
}

TEST(CommandTable, EveryNumberHasItsRowInOrder) {
  // There are 54 commands, numbered 1 to 54 with no gaps; 0 and 55 have no row.
  ASSERT_EQ(CommandRows().size(), 54u);
  for (int32_t n = 1; n <= 54; ++n) EXPECT_EQ(FindCommandRow(n)->number, n);
  EXPECT_EQ(FindCommandRow(0), nullptr);
  EXPECT_EQ(FindCommandRow(55), nullptr);
}

TEST(CommandStart, PromptTitleStepAndPickMode) {
  EditorFixture f;
  ASSERT_TRUE(StartCommand(f.editor, 14));
  EXPECT_EQ(f.LastPrompt(), "请指定参考直线:");
  EXPECT_EQ(f.ui.statusTexts[1], "  画平行线");
  EXPECT_EQ(f.editor.command.commandNumber, 14);
  EXPECT_EQ(f.editor.command.step, 1);
  // The parallel-line command waits to pick a line, so pickMode is 1 and nothing is picked yet
  // (-1).
  EXPECT_EQ(f.editor.command.pickMode, 1);
  EXPECT_EQ(f.editor.command.pickedSlot, -1);

  const size_t prompts = f.ui.prompts.size();
  StartCommand(f.editor, 14);  // again ignored while it runs
  EXPECT_EQ(f.ui.prompts.size(), prompts);

  // Command 35 skips the point step and asks for the radius first.
  StartCommand(f.editor, 35);  // curves start at their value step
  EXPECT_EQ(f.editor.command.step, 2);
  EXPECT_EQ(f.LastPrompt(), "半径:");
  StartCommand(f.editor, 45);
  const size_t before = f.ui.prompts.size();
  StartCommand(f.editor, 43);  // chamfer is ignored while the fillet runs
  EXPECT_EQ(f.ui.prompts.size(), before);
  EXPECT_EQ(f.editor.command.commandNumber, 45);

  StartCommand(f.editor, 6);
  // Starting the rectangle switches the property panel to its page.
  EXPECT_EQ(f.editor.panel.propertyPage, kPageRectangle);
}

TEST(CommandStart, TransformsGoToTheBasePointWithASelection) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 10, 0);
  // With no selection the transform first asks for objects.
  StartCommand(f.editor, 48);
  EXPECT_EQ(f.LastPrompt(), "选择平移对象:");
  EXPECT_EQ(f.editor.command.step, kTransformObjectStep);
  f.doc->selectionList = {1};
  // With an existing selection the object step is skipped and the selection is kept.
  StartCommand(f.editor, 51);
  EXPECT_EQ(f.LastPrompt(), "指定镜面线的第一点(X,Y):");
  EXPECT_EQ(f.editor.command.step, kTransformBasePointStep);
  EXPECT_EQ(f.doc->selectionList, std::vector<int32_t>{1});
}

TEST(Cancel, EscAndRightButtonPrintCancelAndClearTheTitle) {
  EditorFixture f;
  StartCommand(f.editor, 4);
  f.editor.feedback.rubberLineOn = true;
  f.doc->badElements = {1};
  OnChar(f.editor, kEscape);
  EXPECT_TRUE(f.doc->badElements.empty());
  EXPECT_EQ(f.LastPrompt(), "取消!");
  EXPECT_EQ(f.ui.statusTexts[1], "");
  EXPECT_EQ(f.editor.command.commandNumber, 0);
  EXPECT_FALSE(f.editor.feedback.rubberLineOn);

  StartCommand(f.editor, 20);
  // The property page is switched here to show that the right-button cancel returns it to the
  // drawing page.
  ShowProperties(f.editor, kPageRectangle);
  OnRightPress(f.editor, {10, 10});
  OnRightRelease(f.editor, {10, 10});
  EXPECT_EQ(f.LastPrompt(), "取消!");
  EXPECT_EQ(f.editor.command.commandNumber, 0);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageDrawing);
}

TEST(Cancel, RightButtonEndsAViewModeFirstAndAPanCancelsNothing) {
  EditorFixture f;
  StartCommand(f.editor, 1);
  // The right button first ends the pan mode, leaving the command running.
  TogglePan(f.editor);
  OnRightPress(f.editor, {10, 10});
  OnRightRelease(f.editor, {10, 10});
  EXPECT_EQ(f.editor.view.panMode, kModeOff);
  EXPECT_EQ(f.editor.command.commandNumber, 1);

  OnRightPress(f.editor, {10, 10});
  // A 30-pixel drag with the right button pans the view and cancels nothing.
  OnMouseMove(f.editor, {40, 10});
  OnRightRelease(f.editor, {40, 10});
  EXPECT_EQ(f.editor.command.commandNumber, 1);
  EXPECT_DOUBLE_EQ(f.editor.view.viewCentreX, -30.0);  // the drawing followed the mouse

  // A plain right click with no view mode left cancels the command.
  OnRightPress(f.editor, {40, 10});
  OnRightRelease(f.editor, {40, 10});
  EXPECT_EQ(f.editor.command.commandNumber, 0);
  EXPECT_EQ(f.LastPrompt(), "取消!");
}

TEST(Candidates, EscKeepsThemBeginAndTheRightButtonEmptyThem) {
  EditorFixture f;
  const int32_t a = AddCircle(*f.doc, 0, 0, 5);
  const int32_t b = AddCircle(*f.doc, 0, 0, 7);
  OfferCandidates(f.editor, {a, b});
  // An offered candidate is found by its own slot, and -1 means it is no longer offered.
  EXPECT_EQ(CandidateOf(f.editor, b), b);
  OnChar(f.editor, kEscape);
  EXPECT_TRUE(f.doc->entities[a].Occupied());
  EXPECT_EQ(CandidateOf(f.editor, b), -1);  // no longer offered
  StartCommand(f.editor, 2);  // Reset: the slots stay
  EXPECT_TRUE(f.doc->entities[a].Occupied());
  // Command 2 keeps the candidate slots while command 4 empties them; they differ as Reset and
  // Begin.
  StartCommand(f.editor, 4);  // Begin: the slots are emptied
  EXPECT_FALSE(f.doc->entities[a].Occupied());
  EXPECT_FALSE(f.doc->entities[b].Occupied());

  const int32_t c = AddCircle(*f.doc, 0, 0, 9);
  OfferCandidates(f.editor, {c});
  OnRightPress(f.editor, {0, 0});
  OnRightRelease(f.editor, {0, 0});
  EXPECT_FALSE(f.doc->entities[c].Occupied());

  const int32_t d = AddCircle(*f.doc, 0, 0, 11);
  const int32_t e = AddCircle(*f.doc, 0, 0, 12);
  OfferCandidates(f.editor, {d, e});
  // Keeping e discards the other candidate, d.
  KeepCandidate(f.editor, e);
  EXPECT_FALSE(f.doc->entities[d].Occupied());
  EXPECT_TRUE(f.doc->entities[e].Occupied());
}

TEST(LineCommand, TwoClicksStoreALineAndRestart) {
  EditorFixture f;
  // Snap is off so the clicks land exactly where they are given.
  f.editor.snap.snapOn = 0;
  StartCommand(f.editor, 2);  // horizontal
  OnLeftPress(f.editor, {500, 350});
  EXPECT_EQ(f.LastPrompt(), "请输入直线结束点坐标:");
  EXPECT_TRUE(f.editor.feedback.rubberLineOn);
  OnMouseMove(f.editor, {600, 300});
  // The mouse moved 100 pixels right and 50 up from the first click. The horizontal command drops
  // the vertical part, giving (100,0).
  EXPECT_EQ(f.editor.feedback.rubberTo, (Point{100, 0}));  // levelled
  OnLeftPress(f.editor, {600, 300});
  const EntityRecord& e = f.doc->entities[1];
  EXPECT_EQ(e.kind, EntityKind::Line);
  EXPECT_EQ(e.End(), (Point{100, 0}));
  EXPECT_EQ(f.LastPrompt(), "请输入起始点坐标:");
  // After storing, the command continues as a free line while the title still reads the
  // horizontal-line name.
  EXPECT_EQ(f.editor.command.commandNumber, 1);  // the next line is a free line
  EXPECT_EQ(f.editor.command.step, 1);
  EXPECT_EQ(f.editor.feedback.highlightSlot, 1);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageLine);
  EXPECT_EQ(f.ui.statusTexts[1], "  画水平线");
}

TEST(LineCommand, TypedPointsWithAnErrorInBetween) {
  EditorFixture f;
  StartCommand(f.editor, 1);
  // 1/0 is refused as not finite: the step stays at 1 and the typed buffer is emptied.
  Type(f.editor, U"1/0\r");
  EXPECT_EQ(f.LastPrompt(), "错误！请指定直线起点坐标:");
  EXPECT_EQ(f.editor.command.step, 1);
  EXPECT_TRUE(f.editor.command.inputBuffer.empty());
  Type(f.editor, U"10,20\r");
  EXPECT_EQ(f.LastPrompt(), "请指定直线结束点坐标:");
  EXPECT_TRUE(f.ui.SawEcho("10.000  20.000"));
  // The leading "o" makes the point relative to the last one: (10,20) + (30,0) gives the end
  // (40,20).
  Type(f.editor, U"o30,0\r");
  EXPECT_EQ(f.LastPrompt(), "请指定直线起点坐标:");
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{10, 20}));
  EXPECT_EQ(f.doc->entities[1].End(), (Point{40, 20}));
  EXPECT_EQ(f.editor.feedback.highlightOn, 0);
}

TEST(HotKeys, LettersStartCommandsUnlessTheStepIgnoresThem) {
  EditorFixture f;
  StartCommand(f.editor, 4);
  // While the circle command waits, 'c' is typed input rather than a hotkey.
  OnChar(f.editor, U'c');  // ignored while the circle command waits
  EXPECT_EQ(f.editor.command.commandNumber, 4);
  StartCommand(f.editor, 1);
  OnChar(f.editor, U'c');  // starts the circle command from the line's point step
  EXPECT_EQ(f.editor.command.commandNumber, 4);
  OnChar(f.editor, U'x');
  EXPECT_EQ(f.editor.command.commandNumber, 2);
  // 'y' is ignored while a line step is set and starts command 3 once Esc has cleared it.
  OnChar(f.editor, U'y');  // a line step is set: nothing
  EXPECT_EQ(f.editor.command.commandNumber, 2);
  OnChar(f.editor, kEscape);
  OnChar(f.editor, U'y');
  EXPECT_EQ(f.editor.command.commandNumber, 3);
  EXPECT_EQ(f.LastPrompt(), "指定直线起点坐标:");
}

TEST(CommandWindow, PromptsEchoAndTheLineLimit) {
  CommandWindowText w;
  w.PrintPrompt("请输入直线起点坐标:");
  // A second echo replaces the first on the same line, so only "10,20" is left after the prompt.
  w.Echo("10,2");
  w.Echo("10,20");
  w.PrintPrompt("取消!");
  EXPECT_EQ(w.Text(), "请输入直线起点坐标:  10,20\r\n取消!  ");
  // 498 prompts plus the two lines already there make 500. The next prompt drops the old text,
  // leaving a blank line and the new prompt.
  for (int i = 0; i < 498; ++i) w.PrintPrompt("x");
  EXPECT_EQ(w.LineCount(), 500u);
  w.PrintPrompt("y");
  EXPECT_EQ(w.Text(), " \r\ny  ");
}

}  // namespace
}  // namespace zantor
