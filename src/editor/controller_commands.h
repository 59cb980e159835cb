// The commands of the controller link that the editor starts: sending the job to the controller (key T
// and its menu item) and the clear-corner depth.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// Sends the job to the controller; the running command is ended once the checks pass.
void SendToControllerCommand(Editor& editor);

/// The clear-corner depth dialog, after ending the running command.
void ClearCornerDepthCommand(Editor& editor);

}  // namespace zantor
