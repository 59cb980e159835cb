// The one reader behind open, import, preview and reload: the format is chosen from the file name,
// the file is read and checked in full before the document is touched.
#pragma once

#include <filesystem>

#include "model/document.h"

namespace zantor {

enum class LoadStatus {
  Loaded,      // the document now holds the file
  CannotOpen,  // the file could not be read; the document is as it was
  Refused,     // the file is damaged or breaks the capacities; the document is as it was
  NoReader,    // no reader for this kind of file; the document is as it was
};

/// The formats in the order their names are looked for in a file name.
enum class FileFormat { Drawing, Program3B, Listing, Plotter, Dxf, Unknown };

/// The first of ".dgr", ".3b", ".dat", ".plt", ".dxf" found anywhere in the file name (not its folders),
/// letter case ignored.
FileFormat FileFormatOf(const std::filesystem::path& path);

/// True when LoadFile has a reader for the format of this file name.
bool HasReaderFor(const std::filesystem::path& path);

/// Reads the file into the document, then compacts, writes an undo snapshot (not while the open dialog
/// is showing) and marks the crossing points for recomputation. Every failure shows its message.
LoadStatus LoadFile(Document& doc, const std::filesystem::path& path);

/// What a reader does once its file has passed its checks, before it stores: crossing points off,
/// nextSlot 1, slots 0..9785 empty.
void PrepareDocumentForLoad(Document& doc);

}  // namespace zantor
