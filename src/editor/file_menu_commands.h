// The commands of the file menu that concern the editor as a whole: a new drawing, printing, and exit
// with its question whether to save.
#pragma once

#include "editor/editor.h"
#include "platform/ui.h"

namespace zantor {

/// What every new drawing view does: the document initialised (an empty drawing, settings read, undo
/// history emptied, working folders ready) and the editor state back to its start, the client size
/// kept and the view fitted, property page 1.
void InitialiseEditor(Editor& editor);

/// Asks "文件没保存,是否退出工程?" when the drawing is not empty: the question of every command that
/// replaces the drawing (new, open, the DXF and 3B imports). True on "是" or for an empty drawing.
bool MayReplaceDrawing(Editor& editor);

/// "新建文件(&N)": when MayReplaceDrawing (the drawing's history is lost too), InitialiseEditor. True
/// when the drawing was renewed.
bool NewDrawingCommand(Editor& editor);

/// "生成3B文件(&3)": with paths defined, ends the command and asks for a 3B file name (".3b" appended
/// unless it ends so; the name in lower case); it becomes the document path, the program is written and
/// shown in the text editor. True when the program was written.
bool GenerateProgramCommand(Editor& editor);

/// Printing what the view paints; the desktop shows its print dialog and prints.
struct PrintRequest : DialogRequest {};

/// "打印(&P)": hands a PrintRequest to the Ui.
void PrintCommand(Editor& editor);

enum class ExitDecision {
  Stay,       // "取消", or "保存" when the drawing could not be saved
  Quit,       // "不保存", or an empty drawing
  QuitSaved,  // "保存" and the drawing was saved: the window need not ask again
};

/// "退出(&E)": resets the command, asks "您要保存当前文件吗?" ("保存", "不保存", "取消") when the drawing
/// is not empty; the program quits only after "不保存" or a save that succeeded. Quitting writes an undo
/// snapshot.
ExitDecision ExitCommand(Editor& editor);

}  // namespace zantor
