// The file commands: open, save and save-as, with their dialog requests. Each reports success.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

struct FileFilter {
  std::string name;     // shown to the operator
  std::string pattern;  // e.g. "*.dgr;"
};

/// The open dialog: a file dialog with a preview pane that shows the selected drawing.
struct OpenFileRequest : DialogRequest {
  std::string title = "打开文件";
  std::vector<FileFilter> filters = {
      {".3B", "*.3b;"}, {".DXF", "*.dxf;"}, {".DGR", "*.dgr;"}, {".DAT", "*.dat"}, {"所有文件 ", " *.*"}};
  bool multipleSelection = true;
  std::vector<std::filesystem::path> selectedPaths;  // filled in by the dialog
  /// Called by the dialog whenever the selection changes; loads a single drawing for the preview and
  /// returns true when the document now shows it.
  std::function<bool(const std::vector<std::filesystem::path>&)> selectionChanged;
};

/// The save-as dialog.
struct SaveAsRequest : DialogRequest {
  std::vector<FileFilter> filters = {
      {"3B文件 (*.3B)", " *.3B"}, {"DAT文件 (*.DAT)", " *.DAT"}, {"DGR文件 (*.DGR)", " *.DGR"}};
  bool overwritePrompt = true;
  bool showReadOnlyBox = false;
  std::filesystem::path chosenPath;  // filled in by the dialog
  int chosenType = 3;                // 1-based index into filters, filled in by the dialog
};

/// Saves to the current document path, or runs save-as for an untitled drawing; says what it wrote.
bool SaveCommand(Document& doc);
/// Asks for a path, makes it the current document path and saves by its extension; says what it wrote.
bool SaveAsCommand(Document& doc);
/// Shows the open dialog with its preview; on OK the chosen drawing stays and the undo history starts
/// again from it, otherwise the document returns exactly to the state it had before.
bool OpenCommand(Document& doc);

/// The operator's saves end with a line in the command window that says what was written where:
/// "已保存图形文件: PATH", "已保存3B程序: PATH" or "已保存几何列表: PATH".
void SayWhatWasSaved(Document& doc, const std::filesystem::path& path);

/// Saves by the path's extension: ".3b" the 3B program, ".dat" the geometry listing, else the drawing
/// file (with the output line "文件保存成功!" or "文件保存失败!").
bool SaveToPath(Document& doc, const std::filesystem::path& path);
/// The lower-case endings that name a format SaveToPath writes: ".dgr" and every other format.
std::vector<std::string_view> SavedEndings();

}  // namespace zantor
