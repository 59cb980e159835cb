// The view's mouse handlers: the order of work for a left press, movement, left release and the
// right button. Positions are client pixels.
#pragma once

#include "editor/editor.h"

namespace zantor {

void OnLeftPress(Editor& editor, ScreenPoint pixel);
void OnLeftRelease(Editor& editor, ScreenPoint pixel);
void OnMouseMove(Editor& editor, ScreenPoint pixel);
void OnRightPress(Editor& editor, ScreenPoint pixel);
void OnRightRelease(Editor& editor, ScreenPoint pixel);

}  // namespace zantor
