// The undo and redo commands of the editor ("取消操作", "重复操作", F11): they load a snapshot, empty the
// command line's input buffer and frame the view window saved with the snapshot. The running command
// goes on.
#pragma once

#include "editor/editor.h"

namespace zantor {

void UndoCommand(Editor& editor);
void RedoCommand(Editor& editor);

}  // namespace zantor
