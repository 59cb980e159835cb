// The commands of the menu "高级(&G)" whose machinery is built: the multi-pass dialog, the cut-back
// position and its clearing, the special compensation segments and clearing every machining path.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// "多次切割参数(&D)": the dialog "多遍切割".
void MultiPassParametersCommand(Editor& editor);

/// "反切位置(&F)": prints "请定义反切位置:" and waits for a click (or a typed point) on an entity's start
/// point; "定义完成!" ends the command, any other point shows the message and waits again.
void DefineCutBack(Editor& editor);
/// "清除反切位置".
void ClearCutBackCommand(Editor& editor);

/// "特殊补偿段(&T)": prints "请选择特殊补偿图段:"; each click (or typed label) adds an element to the
/// selection, and the right button hands them over with their amount and prints "完成!".
void DefineSpecialSegments(Editor& editor);

/// "清除加工路径(&X)": ends the running command, clears every path and the pass plan ("清除加工路径."
/// and "完成" on lines of their own) and writes the undo history.
void ClearPathsCommand(Editor& editor);

}  // namespace zantor
