// The script runner behind "zantor-cli script": one action a line drives the editor as the desktop's
// mouse, keyboard, menus and dialogs would.
#pragma once

#include <istream>
#include <ostream>

#include "editor/editor.h"
#include "editor/script_ui.h"

namespace zantor {

constexpr int kScriptSucceeded = 0;
constexpr int kScriptUnanswered = 1;  // a message box or dialog came that the script did not answer
constexpr int kScriptBadLine = 2;     // a line that is not an action (reported on `errors`)

/// Runs the script on the editor, whose document talks through `ui`. The view starts 1000 x 700
/// pixels, fitted and painted once, ready for the mouse. Actions, one a line ('#' starts a comment):
/// menu TEXT, click X,Y, move X,Y, press X,Y, release X,Y, rclick, key NAME, type TEXT, answer BUTTON,
/// dialog [LABEL=VALUE | button=TEXT]... ok|cancel, file PATH|cancel, view W,H, open PATH, save PATH.
/// Points are drawing coordinates, turned into pixels through the current view. The script stops
/// after the exit command quits or at the first line that is not an action.
int RunScript(Editor& editor, ScriptUi& ui, std::istream& script, std::ostream& errors);

}  // namespace zantor
