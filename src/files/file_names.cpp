/*
 * Case-blind name tests lower a copy of the file name alone and compare it with an ending the
 * caller already gives in lower case.
 */
#include "files/file_names.h"

#include <algorithm>

namespace zantor {

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

std::string LowerFileName(const std::filesystem::path& path) { return LowerAscii(path.filename().string()); }

bool NameEndsWith(const std::filesystem::path& path, std::string_view lowerEnding) {
  // An ending passed with capitals, such as ".DXF", never matches, because only the name side is
  // lowered.
  return LowerFileName(path).ends_with(lowerEnding);
}

}  // namespace zantor
