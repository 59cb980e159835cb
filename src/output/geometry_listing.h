// The geometry listing (.dat): every line, full circle and arc of the drawing by its coordinates, one
// per row in fixed columns, lines first, then circles, then arcs.
#pragma once

#include <filesystem>
#include <string>

#include "model/document.h"

namespace zantor {

/// The listing's text: rows "L%3d=%12.5f,%12.5f,%12.5f,%12.5f", "C%3d=%12.5f,%12.5f,%12.5f" and
/// "A%3d=%11.5f,%11.5f,%11.5f,%11.5f,%11.5f,%11.5f,N" (S for a clockwise arc), each section numbered
/// from 1, every row ended by CR LF.
std::string GeometryListingText(const Document& doc);

/// Writes the listing to the path, replacing the file only once it is complete. False, after the
/// message "文件打开错误!", when it cannot be written.
bool WriteGeometryListing(Document& doc, const std::filesystem::path& path);

}  // namespace zantor
