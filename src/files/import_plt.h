// The PLT reader of LoadFile: the pen moves of a plotter file as straight lines.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/load_file.h"
#include "model/document.h"

namespace zantor {

/// Reads the commands PU and PD (pen up, pen down), separated by ";" or line ends, each with any
/// number of coordinate pairs separated by commas or blanks, in thousandths of a millimetre. A pen-down
/// pair draws a line from the pen's point; a pen-up pair only moves the pen, so it starts a new chain.
/// Other commands are passed over.
LoadStatus ImportPlt(Document& doc, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zantor
