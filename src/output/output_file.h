// Writing an output file (program, listing) in one piece, with the writers' message when it fails.
#pragma once

#include <filesystem>
#include <string_view>

#include "model/document.h"

namespace zantor {

/// Replaces the file with the text once the whole text is on disk. False, after the message box
/// "文件打开错误!" (caption "警告"), when that fails; the old file is then as it was.
bool WriteOutputFile(Document& doc, const std::filesystem::path& path, std::string_view text);

}  // namespace zantor
