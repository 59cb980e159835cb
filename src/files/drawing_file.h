// The drawing file (.dgr): the writer of version 8 and the reader of versions 1 to 8. The same bytes
// serve as saved drawings, undo snapshots and the hand-off backup.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/document.h"

namespace zantor {

/// Bytes of the document as a version 8 drawing file (an empty new drawing is 167580 bytes).
std::string EncodeDrawing(const Document& doc);

/// Writes the drawing file so that a failed write leaves an older file at the path as it was.
bool WriteDrawing(const Document& doc, const std::filesystem::path& path);

/// Why the bytes cannot be read as a drawing file (a message for the operator), or nullopt when they
/// can: every count, slot and size within the tables and no item cut short.
std::optional<std::string> CheckDrawingBytes(std::string_view bytes);

/// Reads the items of a drawing file into the document as its version prescribes; items a shorter or
/// older file lacks leave their tables as they were. Entity records go into their slots over whatever
/// is there: the caller empties the slots first. Bytes that CheckDrawingBytes refuses are read only
/// up to the fault, never outside the tables.
void StoreDrawingBytes(Document& doc, std::string_view bytes);

}  // namespace zantor
