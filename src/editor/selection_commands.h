// Window selection, the delete and delete-contour commands and the Delete key, and emptying the drawing.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// "选择区域(&Q)" and the key left of "1": each further pair of presses adds a window to the selection.
void StartWindowSelection(Editor& editor);
/// A left press while window selection is armed or has its first corner.
void WindowSelectionPress(Editor& editor, Point point);

/// "删除(&E)": each press deletes the picked entity, or the numbered points near the press.
void StartDeleteCommand(Editor& editor);
void DeletePress(Editor& editor, ScreenPoint pixel);
/// A label typed in the delete command and confirmed with Enter.
void DeleteTypedLabel(Editor& editor);
/// The right button in the delete command with window selection: deletes the selection list.
void DeleteSelection(Editor& editor);
/// The Delete key: the highlighted entity and both selection lists.
void DeleteKey(Editor& editor);

/// "删除轮廓(&D)": each pick deletes the whole contour of the picked entity ("完成.") and asks again.
void StartDeleteContourCommand(Editor& editor);

/// "清空(&C)" and F3.
void ClearAllCommand(Editor& editor);

}  // namespace zantor
