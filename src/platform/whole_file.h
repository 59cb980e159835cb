// Reading and writing a file in one piece, for the binary files that are read or replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zantor {

/// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Creates or truncates the file and writes the bytes in place (no temporary file, no flush to disk):
/// for scratch files such as undo snapshots. False when any step fails.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zantor
