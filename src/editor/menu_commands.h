// Menu items and tool-bar buttons by their text: the numbered commands of the command table and the
// commands without a number (file, edit, view and system menus). The desktop's menus and the script
// runner both start commands through here.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor.h"

namespace zantor {

/// The text of a menu item without "&" and its accelerator: "长方形" for "长方形(&R)" and
/// "新建文件" for "新建文件(&N)\tCtrl+N".
std::string PlainMenuText(std::string_view text);

enum class MenuResult {
  Done,         // the command ran (or started and waits for input)
  Unknown,      // no menu item has this text
  NotProvided,  // the item exists but has no command here
  Quit,         // the exit command decided to quit
};

/// True when the item of that text (as RunMenuCommand takes it) has a command here.
bool MenuCommandAvailable(std::string_view text);

/// Runs the item whose text, with or without "&" and accelerator, is `text`, as its menu handler does.
MenuResult RunMenuCommand(Editor& editor, std::string_view text);

}  // namespace zantor
