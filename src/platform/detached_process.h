// Starting another program that runs on by itself: no arguments, its own working folder, its own
// session, never waited for (nothing is left behind when it ends).
#pragma once

#include <filesystem>
#include <string>

namespace zantor {

/// Starts `program` with no arguments in `workingDir`, detached from this process. An empty string when
/// it runs; otherwise the system's reason (e.g. "No such file or directory").
std::string StartDetached(const std::filesystem::path& program, const std::filesystem::path& workingDir);

}  // namespace zantor
