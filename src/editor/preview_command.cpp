/*
 * Runs the machining preview on the editor's document, passing the preview flag, the clear-corner
 * switch and a command reset.
 */
#include "editor/preview_command.h"

#include "files/machining_preview.h"
#include "editor/command_state.h"

namespace zantor {

void MachiningPreviewCommand(Editor& editor) {
  PreviewHost host{editor.command.previewOn, editor.clearCornerSwitch, [&editor] { ResetCommand(editor); }};
  PreviewCommand(editor.doc, host);
}

}  // namespace zantor
