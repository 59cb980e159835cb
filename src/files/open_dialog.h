// The open dialog with its preview, shared by the open command and the 3B import command.
#pragma once

#include <filesystem>
#include <optional>

#include "files/file_commands.h"
#include "model/document.h"

namespace zantor {

/// Shows the dialog; while it is open, selecting a single drawing, program or listing loads it into the
/// document for the preview (previews write no snapshots). The first file chosen, once the document
/// holds it; nullopt when the dialog was cancelled or that file could not be loaded.
std::optional<std::filesystem::path> ShowOpenDialog(Document& doc, OpenFileRequest& request);

}  // namespace zantor
