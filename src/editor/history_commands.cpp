/*
 * Undo and redo load a snapshot through the document's own commands, then drop the typed input,
 * and frame the saved view only when the load returns a value above zero.
 */
#include "editor/history_commands.h"

#include "editor/view_commands.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

void AfterHistoryLoad(Editor& editor, int32_t loaded) {
  editor.command.inputBuffer.clear();
  if (loaded > 0) FitSavedViewWindow(editor);
}

}  // namespace

void UndoCommand(Editor& editor) { AfterHistoryLoad(editor, UndoCommand(editor.doc)); }

void RedoCommand(Editor& editor) { AfterHistoryLoad(editor, RedoCommand(editor.doc)); }

}  // namespace zantor
