// Letter-case-blind tests on file names (ASCII letters only; other bytes of UTF-8 names are kept).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zantor {

/// The text with A-Z turned to a-z.
std::string LowerAscii(std::string text);

/// The file name (not its folders) in lower case.
std::string LowerFileName(const std::filesystem::path& path);

/// True when the file name ends with the given lower-case ending, letter case ignored.
bool NameEndsWith(const std::filesystem::path& path, std::string_view lowerEnding);

}  // namespace zantor
