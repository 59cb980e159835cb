// The cut-back and special-segment picks are commands without a number: a session of their own takes
// the clicks, typed input and the right button.
#include "editor/advanced_commands.h"

#include <algorithm>
#include <memory>

#include "cam/pass_cut_back.h"
#include "cam/pass_plan_dialogs.h"
#include "cam/special_segments.h"
#include "editor/command_state.h"
#include "editor/typed_input.h"
#include "model/edit_snapshot.h"
#include "model/path_table.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

// A click or a typed point goes to DefineCutBackAt with editor.command.input; the command ends
// only when that call accepts the point, otherwise the session keeps waiting.
class CutBackSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    if (DefineCutBackAt(editor.doc, editor.command.input)) ResetCommand(editor);
  }

  void Enter(Editor& editor) override {
    // A negative result means the typed text was not a point; the buffer is cleared either way so
    // the next try starts empty.
    const int32_t ok = ParsePoint(editor);
    editor.command.inputBuffer.clear();
    if (ok < 0) {
      PrintPrompt(editor, "错误！请定义反切位置:");
      return;
    }
    Press(editor);
  }
};

// Collects picks into doc.selectionList, and the right button hands them to StoreSpecialSegments.
class SpecialSegmentSession : public CommandSession {
 public:
  void Press(Editor& editor) override { Pick(editor); }

  void Enter(Editor& editor) override {
    const bool picked = Pick(editor);
    editor.command.inputBuffer.clear();
    if (!picked) PrintPrompt(editor, "错误！请选择特殊补偿图段:");
  }

  bool RightButton(Editor& editor) override {
    // Copied before ResetCommand, so the list handed over is the one picked even if the reset
    // changes the selection.
    const std::vector<int32_t> picked = editor.doc.selectionList;
    ResetCommand(editor);
    StoreSpecialSegments(editor.doc, picked);
    PrintPrompt(editor, "完成!");
    SetCommandTitle(editor, "");
    return true;
  }

 private:
  // The picked element joins the selection (drawn red), each element once.
  static bool Pick(Editor& editor) {
    const int32_t slot = editor.command.pickedSlot;
    // Slot 0, slots past the table and empty slots are rejected; a repeated pick still succeeds
    // but is not added twice.
    if (slot < 1 || slot >= kEntitySlots || !editor.doc.entities[slot].Occupied()) return false;
    std::vector<int32_t>& list = editor.doc.selectionList;
    if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
    return true;
  }
};

// Shared start of both sessions: ends any running command, then installs the session at step 1
// with no slot picked (-1); cut-back passes pickMode 0, special segments 1.
void StartSession(Editor& editor, const char* prompt, std::shared_ptr<CommandSession> session, int32_t pickMode) {
  ResetCommand(editor);
  PrintPrompt(editor, prompt);
  editor.command.session = std::move(session);
  editor.command.step = 1;
  editor.command.pickMode = pickMode;
  editor.command.pickedSlot = -1;
}

}  // namespace

void MultiPassParametersCommand(Editor& editor) { MultiPassCommand(editor.doc); }

void DefineCutBack(Editor& editor) {
  StartSession(editor, "请定义反切位置:", std::make_shared<CutBackSession>(), 0);
  editor.doc.cutBackWorkIndex = 0;
}

void ClearCutBackCommand(Editor& editor) { ClearCutBack(editor.doc); }

void DefineSpecialSegments(Editor& editor) {
  StartSession(editor, "请选择特殊补偿图段:", std::make_shared<SpecialSegmentSession>(), 1);
}

void ClearPathsCommand(Editor& editor) {
  ResetCommand(editor);
  ClearPathsAndSay(editor.doc, true);
  // The cleared state goes into the undo history before the repaint.
  WriteSnapshot(editor.doc);
  editor.doc.ui->Repaint();
}

}  // namespace zantor
