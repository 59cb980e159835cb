// DXF import: the DXF reader of LoadFile and the menu command "读入DXF文件(&R)".
#pragma once

#include <filesystem>
#include <string_view>

#include "files/load_file.h"
#include "model/document.h"

namespace zantor {

/// Reads a text DXF file into the emptied entity table (lines, arcs, circles, polylines, ellipses,
/// splines and block inserts), scaled to millimetres as doc.settings.dxfUnits says. Prints on the
/// command line the scaling applied and what could not be imported. Refuses a file that is not text
/// DXF (with a message), leaving the document as it was.
LoadStatus ImportDxf(Document& doc, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zantor
