// The DAT reader of LoadFile: the geometry listing of lines, circles and arcs read back.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/load_file.h"
#include "model/document.h"

namespace zantor {

/// Reads the rows "L n=xs,ys,xe,ye", "C n=cx,cy,r" and "A n=cx,cy,xs,ys,xe,ye,N|S" in file order, each
/// value found by its separators (so rows whose columns have shifted read alike). Other rows, and rows
/// whose values are not all numbers, are passed over.
LoadStatus ImportDat(Document& doc, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zantor
