// The delete command by press, by typed label and with window selection, and the Delete key.
#include <gtest/gtest.h>

#include "editor/keyboard_input.h"
#include "editor/mouse_input.h"
#include "editor/selection_commands.h"
#include "editor/typed_input.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

using test::EditorFixture;

// Each character goes through OnChar, as a key would; "\r" in the strings below acts as Enter.
void Type(Editor& editor, std::u32string_view text) {
  for (char32_t ch : text) OnChar(editor, ch);
}

// Snap is off so that the press is taken where it falls. Deleting compacts the table: the second
// line moves into slot 1 and slot 2 empties.
TEST(DeleteCommand, PressDeletesThePickedEntityOrNearbyPoints) {
  EditorFixture f;
  f.editor.snap.snapOn = 0;
  AddLine(*f.doc, 0, 0, 100, 0);
  AddLine(*f.doc, 0, 50, 100, 50);
  AddPoint(*f.doc, -50, -50);
  AddPoint(*f.doc, 200, 200);
  StartDeleteCommand(f.editor);
  EXPECT_EQ(f.LastPrompt(), "请选择图素:");
  OnLeftPress(f.editor, f.Pixel({50, 0}));
  EXPECT_EQ(f.doc->entities[1].End(), (Point{100, 50}));  // compacted
  EXPECT_FALSE(f.doc->entities[2].Occupied());
  EXPECT_EQ(f.doc->lineLabelUsed[1], 0);  // its label freed
  EXPECT_EQ(f.doc->history.historyNewest, 1);
  // A point is deleted only when the press lies under 10 pixels from it: at 10 it stays, at 9 it
  // goes. Each deletion adds one history step, and the command stays in delete mode.
  OnLeftPress(f.editor, {455, 395});  // (-45, -45): 10 pixels from the point, kept
  EXPECT_EQ(f.doc->pointCount, 2);
  OnLeftPress(f.editor, {455, 396});  // 9 pixels: deleted
  EXPECT_EQ(f.doc->pointCount, 1);
  EXPECT_EQ(f.doc->history.historyNewest, 2);
  EXPECT_EQ(f.editor.command.deleteMode, 1);
}

// Slots follow the order of adding: L1 in slot 1 and the circle C0 in slot 2. An unknown label
// such as L7 prints the error, deletes nothing and empties the input buffer.
TEST(DeleteCommand, TypedLabels) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);  // L1
  AddCircle(*f.doc, 0, 0, 10);    // C0
  AddPoint(*f.doc, 5, 5);         // P1
  StartDeleteCommand(f.editor);
  Type(f.editor, U"C0\r");
  EXPECT_EQ(f.doc->entities[2].kind, EntityKind::Empty);
  Type(f.editor, U"P1\r");
  EXPECT_EQ(f.doc->pointCount, 0);
  Type(f.editor, U"L7\r");
  EXPECT_EQ(f.LastPrompt(), "输入错误！");
  EXPECT_TRUE(f.doc->entities[1].Occupied());
  EXPECT_TRUE(f.editor.command.inputBuffer.empty());
}

// The window from (-5,-5) to (20,5) encloses only the first line. The right press and release
// delete the selection, compact the second line into slot 1 and end delete mode.
TEST(DeleteCommand, RightButtonDeletesTheWindowSelection) {
  EditorFixture f;
  f.editor.snap.snapOn = 0;
  AddLine(*f.doc, 0, 0, 10, 0);
  AddLine(*f.doc, 0, 100, 10, 100);
  StartDeleteCommand(f.editor);
  StartWindowSelection(f.editor);
  OnLeftPress(f.editor, f.Pixel({-5, -5}));
  EXPECT_TRUE(f.editor.feedback.selectBoxOn);
  OnLeftPress(f.editor, f.Pixel({20, 5}));
  EXPECT_EQ(f.doc->selectionList, std::vector<int32_t>{1});
  EXPECT_EQ(f.editor.command.windowSelectMode, 1);  // armed for the next window
  OnRightPress(f.editor, {0, 0});
  OnRightRelease(f.editor, {0, 0});
  EXPECT_EQ(f.LastPrompt(), "完成.");
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{0, 100}));
  EXPECT_FALSE(f.doc->entities[2].Occupied());
  EXPECT_EQ(f.editor.command.deleteMode, 0);
}

// The highlighted slot 4 (y=30) and selected slots 1 and 2 (y=0 and y=10) go, so the y=20 line
// compacts into slot 1. The point list is indexed from 0, so index 1 removes (2,2) and keeps
// (1,1).
TEST(DeleteKey, HighlightedEntityAndBothSelectionLists) {
  EditorFixture f;
  for (int i = 0; i < 4; ++i) AddLine(*f.doc, 0, i * 10, 10, i * 10);
  AddPoint(*f.doc, 1, 1);
  AddPoint(*f.doc, 2, 2);
  f.editor.feedback.highlightOn = 1;
  f.editor.feedback.highlightSlot = 4;
  f.doc->selectionList = {1, 2};
  f.doc->pointSelectionList = {1};
  OnKeyDown(f.editor, EditorKey::Delete);
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{0, 20}));
  EXPECT_FALSE(f.doc->entities[2].Occupied());
  EXPECT_EQ(f.doc->pointCount, 1);
  EXPECT_EQ(f.doc->pointXY[0], (Point{1, 1}));
  EXPECT_EQ(f.editor.feedback.highlightOn, 0);
  EXPECT_TRUE(f.doc->selectionList.empty());
  EXPECT_EQ(f.editor.panel.propertyPage, kPageDrawing);
}

}  // namespace
}  // namespace zantor
