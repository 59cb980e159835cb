// The menu bar and the three tool bars as data: every item with its accelerator and what it starts,
// and the buttons with the menu item they share an action with and their pictures.
#pragma once

#include <cstdint>
#include <vector>

namespace zantor {

class CMainFrame;

enum class ItemKind : uint8_t { Action, Separator, Menu, Submenu, SubmenuEnd };

using Handler = void (*)(CMainFrame&);
using CheckQuery = bool (*)(CMainFrame&);

/// One entry of the menu bar. An action without a handler is run by the editor by its text, and is
/// shown disabled while the editor has no command for it; `alwaysDisabled` marks the items that have
/// no command at all. An item in two menus is one action.
struct MenuItem {
  ItemKind kind = ItemKind::Action;
  const char* text = "";
  const char* shortcut = "";
  Handler handler = nullptr;
  CheckQuery checked = nullptr;
  bool alwaysDisabled = false;
};

/// The menu bar in order: each Menu entry opens a top-level menu that runs to the next Menu entry.
const std::vector<MenuItem>& MenuItems();

/// A tool-bar button: the menu item it shares its action with (nullptr: a button of its own that has no
/// command and stays disabled), its tool tip and its picture. A button without a tip is a separator.
struct ToolButton {
  const char* menuText;
  const char* tip;
  const char* drawing;
};

const std::vector<ToolButton>& SystemButtons();
const std::vector<ToolButton>& DrawingButtons();
const std::vector<ToolButton>& EditButtons();

}  // namespace zantor
