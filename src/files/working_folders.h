// The working folders under the program folder: temp/ (undo snapshots, hand-off backup), work/ (settings
// and the controller's files), user/ and best/ (process libraries) and gongyi/ (the common process
// library, which starts from the example library shipped with the program).
#pragma once

#include <filesystem>

namespace zantor {

/// Creates temp/, work/, user/, best/ and gongyi/ under programDir, in that order. A folder that exists
/// or cannot be created is passed over.
void PrepareWorkingFolders(const std::filesystem::path& programDir);

/// Where the example process library ships: examples/gongyi beside the program.
std::filesystem::path ShippedLibraryDir();

/// Copies the files of `shipped` into programDir/gongyi when that folder holds no library file yet (a
/// name of seven digits and ".txt"); files that cannot be copied are passed over.
void InstallExampleLibrary(const std::filesystem::path& programDir, const std::filesystem::path& shipped);

}  // namespace zantor
