// The working folders under the program folder: temp/ (undo snapshots, hand-off backup), work/ (settings
// and the controller's files), user/ and best/ (process libraries).
#pragma once

#include <filesystem>

namespace zantor {

/// Creates temp/, work/, user/ and best/ under programDir, in that order. A folder that exists or cannot
/// be created is passed over.
void PrepareWorkingFolders(const std::filesystem::path& programDir);

}  // namespace zantor
