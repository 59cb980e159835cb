// Prompts, reset and start of commands, and the candidate list.
#include "editor/command_state.h"

#include <algorithm>
#include <cstdio>

#include "cam/work_table.h"
#include "editor/command_families.h"

namespace zantor {

void PrintPrompt(Editor& editor, const std::string& text) { editor.doc.ui->PrintPrompt(text); }

void Echo(Editor& editor, const std::string& text) { editor.doc.ui->Echo(text); }

void EchoPoint(Editor& editor, Point p) {
  char text[96];
  std::snprintf(text, sizeof text, "%.3f  %.3f", p.x, p.y);
  Echo(editor, text);
}

void SetCommandTitle(Editor& editor, const std::string& text) { editor.doc.ui->SetStatusText(1, text); }

// The session pointer is released here along with the step and mode state. The candidate slots and
// their entities stay in the document.
void ResetCommand(Editor& editor) {
  CommandState& c = editor.command;
  c.commandNumber = 0;
  c.step = 0;
  c.session.reset();
  c.pickMode = 0;
  c.pickedSlot = -1;
  c.deleteMode = 0;
  c.windowSelectMode = 0;
  c.pathStep = 0;
  c.inputBuffer.clear();

  // Feedback and highlight; the candidate slots themselves stay.
  editor.feedback = Feedback{};
  // Only the count is zeroed. CandidateOf then matches nothing, while EmptyCandidateSlots can
  // still find the recorded slots and empty them.
  editor.candidates.count = 0;
  editor.grip = GripState{};
  editor.doc.selectionList.clear();
  editor.doc.pointSelectionList.clear();

  ViewState& v = editor.view;
  v.windowZoomMode = kModeOff;
  v.dragZoomMode = kModeOff;
  v.panMode = kModeOff;
  v.viewModeActive = 0;

  editor.doc.badElements.clear();
  ClearWorkTable(editor.doc);
}

void BeginCommand(Editor& editor) {
  // The slots are emptied only when candidates were shown. After a Reset start, unchosen candidate
  // entities would otherwise stay in the document.
  if (editor.candidates.shown) EmptyCandidateSlots(editor);
  ResetCommand(editor);
}

void EmptyCandidateSlots(Editor& editor) {
  // Slot 0, negative slots and slots beyond the entity table are skipped, so a stale entry never
  // indexes outside the table.
  for (int32_t slot : editor.candidates.slots)
    if (slot >= 1 && slot < kEntitySlots) editor.doc.entities[slot].kind = EntityKind::Empty;
  editor.candidates = CandidateList{};
}

void OfferCandidates(Editor& editor, const std::vector<int32_t>& slots) {
  editor.candidates.slots = slots;
  editor.candidates.count = static_cast<int32_t>(slots.size());
  editor.candidates.shown = true;
}

int32_t CandidateOf(const Editor& editor, int32_t slot) {
  if (slot < 1) return -1;
  const auto& slots = editor.candidates.slots;
  // Only the first count entries are searched, clamped to the vector's size. For example, with
  // three slots recorded and count 0 after a reset, nothing is searched.
  const auto offered = slots.begin() + std::min<size_t>(slots.size(), editor.candidates.count);
  return std::find(slots.begin(), offered, slot) != offered ? slot : -1;
}

void KeepCandidate(Editor& editor, int32_t slot) {
  // The chosen slot is removed from the list first so EmptyCandidateSlots spares it. If the slot
  // is not in the list, every candidate is emptied.
  std::erase(editor.candidates.slots, slot);
  EmptyCandidateSlots(editor);
}

void EnterCommand(Editor& editor, int32_t commandNumber, int32_t step) {
  editor.command.commandNumber = commandNumber;
  editor.command.step = step;
  // The session may be nullptr when no family handles the number.
  editor.command.session = MakeCommandSession(commandNumber);
}

void CancelCommand(Editor& editor) {
  ResetCommand(editor);
  PrintPrompt(editor, "取消!");
  SetCommandTitle(editor, "");
}

}  // namespace zantor
