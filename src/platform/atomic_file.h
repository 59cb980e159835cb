// Writing a whole file so that a failed or interrupted write leaves the old file untouched.
#pragma once

#include <filesystem>
#include <string_view>

namespace zantor {

/// Writes the bytes to a temporary file beside the target, flushes it to disk and renames it over the
/// target. False when any step fails; the target is then as it was and no temporary file remains.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace zantor
