// The view's keyboard handlers: characters for the command line, answer keys and hot letters, and the
// function and editing keys.
#pragma once

#include <cstdint>

#include "editor/editor.h"

namespace zantor {

/// A typed character (Unicode code point; 8 Backspace, 13 Enter, 27 Esc).
void OnChar(Editor& editor, char32_t ch);

enum class EditorKey { F2, F3, F4, F5, F7, F8, F9, F11, Grave, PageUp, PageDown, Delete, V, Other };

/// A key press; false when the key is left to the window's default handling.
bool OnKeyDown(Editor& editor, EditorKey key);

}  // namespace zantor
