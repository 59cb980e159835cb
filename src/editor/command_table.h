// The table of numbered commands: menu text, first prompt, title for status pane 1 and how each
// starts; and the start handler that every menu, tool-bar button and hot key of them runs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/editor.h"

namespace zantor {

enum class StartRule : uint8_t {
  Begin,       // BeginCommand: the candidates of the last construction are emptied first
  Reset,       // ResetCommand only
  NoReset,     // move, rotate, mirror: keep the selection
  ViewToggle,  // the window zoom mode of the view
  Custom,      // started by its own family (dialogs, questions first)
};

struct CommandRow {
  int32_t number = 0;
  std::string_view menuText;
  std::string_view firstPrompt;  // empty: none
  std::string_view title;        // empty: the title pane is not written
  StartRule start = StartRule::Begin;
  bool pick = false;               // the first step expects an entity
  int32_t ignoredWhile = 0;        // choosing the command while this command runs does nothing
  int32_t firstStep = 1;
  std::string_view selectionPrompt;  // NoReset rows: the base-point prompt when objects are selected
  std::string_view bufferQuestion;   // the question put into the input buffer instead of a prompt
  int32_t propertyPage = 0;          // 0: the panel is left alone
  bool highlightOff = false;
};

/// Steps shared by the transform commands that other parts of the editor enter directly.
constexpr int32_t kTransformObjectStep = 1;
constexpr int32_t kTransformBasePointStep = 2;
constexpr int32_t kMoveSecondPointStep = 3;

constexpr int32_t kWindowZoomCommand = 52;
constexpr int32_t kMoveCommand = 48;

std::span<const CommandRow> CommandRows();
/// The row of a command number; nullptr for a number not in the table.
const CommandRow* FindCommandRow(int32_t number);

/// Starts a numbered command as its menu handler does. False for an unknown number or a custom start
/// that no family provides yet.
bool StartCommand(Editor& editor, int32_t number);

}  // namespace zantor
