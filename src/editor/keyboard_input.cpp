// Characters go, in this order, past the ignored letters of the running line, point and circle
// commands, the X and Y line hot keys, Esc, the label reading of pick steps, the running step (or the
// delete command) and last the hot letters that start commands.
#include "editor/keyboard_input.h"

#include "editor/command_state.h"
#include "editor/command_table.h"
#include "editor/controller_commands.h"
#include "editor/history_commands.h"
#include "editor/preview_command.h"
#include "editor/selection_commands.h"
#include "editor/snapping.h"
#include "editor/typed_input.h"
#include "editor/view_commands.h"

namespace zantor {
namespace {

constexpr int32_t kTrimCommand = 42;
constexpr int32_t kPointCommand = 10;
constexpr int32_t kCircleCommand = 4;

bool Is(char32_t ch, char letter) { return ch == static_cast<char32_t>(letter) || ch == static_cast<char32_t>(letter + 32); }

bool LineStepSet(const CommandState& c) { return c.commandNumber >= 1 && c.commandNumber <= 3 && c.step != 0; }

bool Ignored(const CommandState& c, char32_t ch) {
  return (Is(ch, 'P') && c.commandNumber == kPointCommand) || (Is(ch, 'L') && LineStepSet(c)) ||
         (Is(ch, 'C') && c.commandNumber == kCircleCommand && c.step != 0);
}

// Labels name the entity of a pick step, or the candidate of a choice step.
void ReadLabel(Editor& editor) {
  CommandState& c = editor.command;
  const LabelTarget target = FindLabel(editor.doc, c.inputBuffer);
  const int32_t slot = target.kind == LabelTarget::Kind::Entity ? target.index : -1;
  if (c.pickMode) {
    c.pickedSlot = slot;
    c.pickedPointRow = target.kind == LabelTarget::Kind::Point ? target.index : -1;
  }
  if (editor.candidates.count > 0) c.pickedSlot = CandidateOf(editor, slot);
}

// The buffer of the running step takes the character and is shown behind the prompt.
void TypeIntoStep(Editor& editor, char32_t ch) {
  AddInputChar(editor, ch);
  Echo(editor, editor.command.inputBuffer);
}

/// `typing`: a running step took the character as text. T then stays text ("sqrt(2)"): sending the job
/// writes files and starts a program, which a letter of a typed value must not do.
void HotLetter(Editor& editor, char32_t ch, bool typing) {
  if (Is(ch, 'A')) StartCommand(editor, 5);
  else if (Is(ch, 'C')) StartCommand(editor, kCircleCommand);
  else if (Is(ch, 'J')) StartCommand(editor, 53);
  else if (Is(ch, 'L')) StartCommand(editor, 1);
  else if (Is(ch, 'P')) StartCommand(editor, kPointCommand);
  else if (Is(ch, 'T') && !typing) SendToControllerCommand(editor);
  // "V" is not a hot letter here: its key press has already started the machining preview.
}

}  // namespace

void CommandSession::Character(Editor& editor, char32_t ch) {
  TypeIntoStep(editor, ch);
  if (ch == kEnter) Enter(editor);
}

void OnChar(Editor& editor, char32_t ch) {
  CommandState& c = editor.command;
  if (Ignored(c, ch)) return;
  const std::shared_ptr<CommandSession> session = c.session;  // alive even if the step resets
  if (Is(ch, 'X')) {
    if (!LineStepSet(c)) StartCommand(editor, 2);
    return;
  }
  if (Is(ch, 'Y') && !(session && session->TakesLetterY())) {
    if (!LineStepSet(c)) StartCommand(editor, 3);
    return;
  }
  if (ch == kEscape) {
    if (!(session && session->Escape(editor))) CancelCommand(editor);
    return;
  }
  if (c.pickMode || editor.candidates.count > 0) ReadLabel(editor);
  const bool typing = session || (c.commandNumber != 0 && c.step != 0);
  if (session) {
    session->Character(editor, ch);
  } else if (c.commandNumber != 0 && c.step != 0) {
    TypeIntoStep(editor, ch);
  } else if (c.deleteMode) {
    TypeIntoStep(editor, ch);
    if (ch == kEnter) DeleteTypedLabel(editor);
  }
  if (!c.pickMode && !c.deleteMode) HotLetter(editor, ch, typing);
}

bool OnKeyDown(Editor& editor, EditorKey key) {
  switch (key) {
    case EditorKey::F2: StartCommand(editor, kTrimCommand); return true;
    case EditorKey::F3: ClearAllCommand(editor); return true;
    case EditorKey::F4: ToggleSnap(editor); return true;
    case EditorKey::F5: ToggleWindowZoom(editor); return true;
    case EditorKey::F7:
    case EditorKey::V: MachiningPreviewCommand(editor); return true;
    case EditorKey::F8: TogglePan(editor); return true;
    case EditorKey::F9: ShowAll(editor); return true;
    case EditorKey::F11: UndoCommand(editor); return true;
    case EditorKey::Grave: StartWindowSelection(editor); return true;
    case EditorKey::PageUp: ZoomAtMouse(editor, 0.8); return true;
    case EditorKey::PageDown: ZoomAtMouse(editor, 1.2); return true;
    case EditorKey::Delete: DeleteKey(editor); return true;
    case EditorKey::Other: return false;
  }
  return false;
}

}  // namespace zantor
