// Helpers of the plain-text importers (3B, DAT, PLT): lines with any line end, and numbers that fill
// a field.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zantor {

/// The lines of a text without their line ends (LF, CR LF or CR alone); a last line without a line end
/// counts, an empty text has no lines.
std::vector<std::string_view> SplitTextLines(std::string_view text);

/// The text without blanks (spaces, tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

/// The finite decimal number that the text is, apart from blanks at either end (sign, point and exponent
/// allowed); nullopt for anything else.
std::optional<double> WholeNumber(std::string_view text);

}  // namespace zantor
