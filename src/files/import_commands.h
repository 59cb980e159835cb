// The import commands of the file menu: "读入DXF文件(&R)" and "读入3B程序(&B)".
#pragma once

#include <filesystem>

#include "files/file_commands.h"
#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// Asks the desktop to open a file in the text editor, without waiting for it.
struct OpenInTextEditorRequest : DialogRequest {
  std::filesystem::path path;
};

/// The file dialog of the DXF import: one DXF file, no preview.
OpenFileRequest DxfImportRequest();

/// Asks for a DXF file; on OK clears the machining paths, loads the file (a file of another known kind
/// is read by its own reader), merges overlapping entities, recomputes the crossing points, renumbers
/// the labels, forgets the cut-back position and writes a snapshot. False when the dialog was
/// cancelled or the file was not loaded. The command machine ends its running command before.
bool ImportDxfCommand(Document& doc);

/// The open dialog with its preview; on OK the previewed program stays and is shown in the text editor
/// (or "打开的不是3B文件" when the chosen file is not a 3B program); on cancel the document returns to
/// what it was. Writes no snapshot on OK.
bool Import3BCommand(Document& doc);

}  // namespace zantor
