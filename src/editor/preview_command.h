// The machining-preview command of the view: "加工预览(&Y)" in the menu and on the edit tool bar.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// Runs the preview command with the status bar's clear-corner switch; the running command is ended
/// once the drawing is saved. The preview stays on until the next right click in the view.
void MachiningPreviewCommand(Editor& editor);

}  // namespace zantor
