// Window selection and deletion. Every deletion frees the labels, compacts the table, recomputes the
// crossing points and writes an undo snapshot.
#include "editor/selection_commands.h"

#include <cmath>
#include <vector>

#include "cam/upper_lower.h"
#include "editor/command_state.h"
#include "editor/construction_session.h"
#include "editor/typed_input.h"
#include "editor/view_commands.h"
#include "geometry/cross_points.h"
#include "geometry/delete_clear.h"
#include "geometry/window_selection.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

// The reach is a sum of pixel distances in x and y, not a straight-line distance. A point drawn 4
// pixels across and 5 down from the press (sum 9) is deleted; one at 6 and 4 (sum 10) is not.
constexpr int32_t kPointDeleteReach = 10;  // pixel sum below which a press deletes a numbered point
// The same prompt is printed again after each deletion, so the command stays ready for the next
// press.
const char kDeletePrompt[] = "请选择图素:";

// This is the shared tail of every deletion. The crossing points are recomputed before the
// snapshot is written, so the snapshot is taken from the document after that recomputation.
void AfterDeletion(Editor& editor) {
  ComputeCrossPoints(editor.doc);
  WriteSnapshot(editor.doc);
}

}  // namespace

// Mode 1 waits for a first corner. Window zoom is turned off through its own toggle when it is on.
void StartWindowSelection(Editor& editor) {
  editor.command.windowSelectMode = 1;
  if (editor.view.windowZoomMode != kModeOff) ToggleWindowZoom(editor);
}

// Mode 1 stores the first corner and moves to mode 2. Any other mode applies the window from the
// stored corner to this press and drops back to mode 1, so each further pair of presses adds
// another window.
void WindowSelectionPress(Editor& editor, Point point) {
  CommandState& c = editor.command;
  Feedback& f = editor.feedback;
  if (c.windowSelectMode == 1) {
    // The corner is taken back from the snapped point's pixel.
    c.windowSelectCorner = ScreenToWorld(editor.view, WorldToScreen(editor.view, point)).value_or(point);
    // Both feedback corners start at the same point, so the box is drawn with zero size until the
    // second corner moves.
    f.selectCorner1 = f.selectCorner2 = c.windowSelectCorner;
    f.selectBoxOn = true;
    c.windowSelectMode = 2;
  } else {
    SelectInWindow(editor.doc, c.windowSelectCorner, point);
    f.selectBoxOn = false;
    c.windowSelectMode = 1;
  }
}

void StartDeleteCommand(Editor& editor) {
  ResetCommand(editor);
  PrintPrompt(editor, kDeletePrompt);
  editor.command.pickMode = 1;
  editor.command.deleteMode = 1;
}

// A picked slot in 1..kEntitySlots-1 is erased. Without one, every numbered point within
// kPointDeleteReach of the press is collected, so points drawn on top of each other are all
// deleted together.
void DeletePress(Editor& editor, ScreenPoint pixel) {
  Document& doc = editor.doc;
  const int32_t slot = editor.command.pickedSlot;
  if (slot >= 1 && slot < kEntitySlots) {
    EraseEntity(doc, slot);
    CompactEntities(doc);
  } else {
    std::vector<int32_t> rows;
    // The loop stops at whichever bound is smaller, pointCount or kPointRows.
    for (int32_t row = 0; row < doc.pointCount && row < kPointRows; ++row) {
      const ScreenPoint s = WorldToScreen(editor.view, doc.pointXY[row]);
      if (std::abs(s.x - pixel.x) + std::abs(s.y - pixel.y) < kPointDeleteReach) rows.push_back(row);
    }
    // When nothing is within reach, the function returns early: no crossing points, no snapshot
    // and no new prompt.
    if (rows.empty()) return;
    DeleteEntities(doc, {}, rows);
  }
  AfterDeletion(editor);
  PrintPrompt(editor, kDeletePrompt);
}

void DeleteTypedLabel(Editor& editor) {
  Document& doc = editor.doc;
  const LabelTarget target = FindLabel(doc, editor.command.inputBuffer);
  // The buffer is cleared before the label is checked, so a refused label also has to be typed
  // again.
  editor.command.inputBuffer.clear();
  if (target.kind == LabelTarget::Kind::Entity) {
    EraseEntity(doc, target.index);
    CompactEntities(doc);
  } else if (target.kind == LabelTarget::Kind::Point) {
    DeletePoint(doc, target.index);
  } else {
    PrintPrompt(editor, "输入错误！");
    // An unknown label writes no snapshot.
    return;
  }
  AfterDeletion(editor);
  PrintPrompt(editor, kDeletePrompt);
}

void DeleteSelection(Editor& editor) {
  const std::vector<int32_t> slots = editor.doc.selectionList;
  DeleteEntities(editor.doc, slots);
  // Unlike AfterDeletion, ResetCommand runs between the crossing points and the snapshot.
  ComputeCrossPoints(editor.doc);
  ResetCommand(editor);
  WriteSnapshot(editor.doc);
  PrintPrompt(editor, "完成.");
  SetCommandTitle(editor, "");
}

void DeleteKey(Editor& editor) {
  Document& doc = editor.doc;
  std::vector<int32_t> slots = doc.selectionList;
  const Feedback& f = editor.feedback;
  // The highlighted slot is added only while the highlight is on and the slot lies in
  // 1..kMaxEntitySlot. It is appended to the copy of the selection list.
  if (f.highlightOn && f.highlightSlot >= 1 && f.highlightSlot <= kMaxEntitySlot) slots.push_back(f.highlightSlot);
  const std::vector<int32_t> rows = doc.pointSelectionList;
  doc.programImportShown = 0;
  DeleteEntities(doc, slots, rows);
  AfterDeletion(editor);
  ResetCommand(editor);
  ShowProperties(editor, kPageDrawing);
  doc.ui->Repaint();
}

void StartDeleteContourCommand(Editor& editor) {
  // The recipe is built once, on the first call, and reused after that.
  static const ConstructionRecipe recipe = [] {
    ConstructionRecipe r =
        MakeRecipe(0, {{InputKind::Object, "请选择要删除的轮廓:"}}, [](Editor& e, const ConstructionInputs& in) {
          DeleteContourOf(e.doc, in[0].slot);
          ConstructionResult result;
          result.snapshotWritten = true;  // the deletion finished its edit
          return result;
        });
    r.donePrompt = "完成.";
    return r;
  }();
  StartRecipe(editor, recipe);
}

void ClearAllCommand(Editor& editor) {
  ClearDocument(editor.doc);
  ClearUpperContour(editor.doc);
  // The view window and its centre return to their defaults before the axes are rebuilt.
  editor.view.viewExtent = ViewExtent{};  // the document was reset to the same window
  editor.view.viewCentreX = editor.view.viewCentreY = 0.0;
  RebuildAxes(editor);
  ResetCommand(editor);
  WriteSnapshot(editor.doc);
  PrintPrompt(editor, "完成.");
  editor.doc.ui->Repaint();
}

}  // namespace zantor
