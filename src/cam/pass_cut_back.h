// The cut-back position (反切位置) of a punch: the start point of the element where the tab begins,
// the part left standing until the passes are done.
#pragma once

#include "model/document.h"

namespace zantor {

/// The command "反切位置" given its click: traces the contours (split and oriented), then a click within
/// 0.001 of an entity's start point (the lowest such slot) is stored with that slot and "定义完成!" is
/// printed. Otherwise the message "该点不是图素起点,请重新选择!" (caption "提示") is shown and false
/// returned; the command then waits for another click.
bool DefineCutBackAt(Document& doc, Point click);

/// The command "清除反切位置": no cut-back position any more; the view is repainted.
void ClearCutBack(Document& doc);

}  // namespace zantor
