// Where the working folders live: ZANTOR_HOME when set, else the executable's folder when writable,
// else $XDG_DATA_HOME/zantor (~/.local/share/zantor).
#pragma once

#include <filesystem>

namespace zantor {

std::filesystem::path ResolveProgramDir();

/// The folder of the running program file; empty when it cannot be found.
std::filesystem::path ExecutableDir();

}  // namespace zantor
