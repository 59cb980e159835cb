/*
 * Starts the controller-link commands. Sending the job uses the editor's controller folder, or the
 * document's program folder when that is empty, and ends the running command through a callback.
 * The clear-corner depth dialog runs only after the running command has been reset.
 */
#include "editor/controller_commands.h"

#include "controller/send_to_controller.h"
#include "editor/command_state.h"
#include "technology/clear_corner_depth.h"

namespace zantor {

void SendToControllerCommand(Editor& editor) {
  const std::filesystem::path& folder = editor.controllerDir.empty() ? editor.doc.programDir : editor.controllerDir;
  SendToController(editor.doc, folder, [&editor] { ResetCommand(editor); });
}

void ClearCornerDepthCommand(Editor& editor) {
  ResetCommand(editor);
  DefineClearCornerDepth(editor.doc);
}

}  // namespace zantor
