// A window of the program's own that shows a text file, for when no browser or text editor of the
// desktop can be started: the help page and the 3B programs the program writes.
#pragma once

#include <QString>
#include <filesystem>

class QWidget;

namespace zantor {

enum class TextKind { Html, Gbk };

/// Opens the file with the desktop's browser or editor; when none starts, shows it in a window of the
/// program (objectName "textWindow", closed by the operator). False only when the file cannot be read.
bool ShowFile(QWidget* parent, const std::filesystem::path& path, TextKind kind);

}  // namespace zantor
