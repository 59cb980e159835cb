// The work files of the process table: their layouts, their readers and the GBK boundary.
#include "technology/process_work_files.h"

#include <charconv>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

// Whitespace-separated tokens of a text.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t at = 0;
  while (true) {
    // When the last token ran to the end, at is npos here, find_first_not_of returns npos, and the
    // loop ends.
    at = text.find_first_not_of(" \t\r\n\v\f", at);
    if (at == std::string_view::npos) break;
    const size_t end = text.find_first_of(" \t\r\n\v\f", at);
    // A token that reaches the end of the text is taken whole: "12  3\n" gives "12" and "3".
    tokens.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end;
  }
  return tokens;
}

// A whole token that is a decimal integer with an optional sign.
std::optional<int32_t> Integer(std::string_view token) {
  // One leading '+' is dropped because from_chars does not accept it; "+5" reads as 5, while "+"
  // alone and "+-5" keep the '+' and fail.
  if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // A partly numeric token such as "12a", an empty token or a value outside int32_t gives nullopt.
  if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatLastProcess(const LastProcess& last) {
  // Each value ends with CR LF, while the mixed tables and flags below end lines with LF only.
  return last.material + "\r\n" + last.thickness + "\r\n" + last.ra + "\r\n";
}

LastProcess ParseLastProcess(std::string_view utf8) {
  const std::vector<std::string_view> lines = SplitTextLines(utf8);
  const auto line = [&lines](size_t i) { return i < lines.size() ? std::string(lines[i]) : std::string(); };
  return {line(0), line(1), line(2)};
}

std::string FormatWorkpieceHeight(std::string_view thickness) { return std::string(thickness) + "\r\n"; }

std::string FormatMixedTable(const MixedTable& table) {
  // The count is followed by all ten rows, whatever the count says.
  std::string text = std::to_string(table.passCount) + "\n";
  for (const auto& row : table.values) {
    for (int32_t c = 0; c < kProcessCells; ++c) {
      if (c > 0) text += ' ';
      text += std::to_string(row[c]);
    }
    text += '\n';
  }
  return text;
}

std::optional<MixedTable> ParseMixedTable(std::string_view text) {
  const std::vector<std::string_view> tokens = Tokens(text);
  // One count plus 10 × 15 values: 151 tokens at least; any tokens after them are ignored.
  constexpr size_t kValues = 1 + static_cast<size_t>(kProcessRows) * kProcessCells;
  if (tokens.size() < kValues) return std::nullopt;
  MixedTable table;
  const std::optional<int32_t> count = Integer(tokens[0]);
  if (!count) return std::nullopt;
  table.passCount = *count;
  for (int32_t r = 0; r < kProcessRows; ++r) {
    for (int32_t c = 0; c < kProcessCells; ++c) {
      // Row r, cell c is token 1 + 15r + c, so row 2, cell 3 is token 34.
      const std::optional<int32_t> value = Integer(tokens[1 + static_cast<size_t>(r) * kProcessCells + c]);
      // A single bad value rejects the whole table, so no half-read table is returned.
      if (!value) return std::nullopt;
      table.values[r][c] = *value;
    }
  }
  return table;
}

// Only mode 1 selects the punch file; 0 and every other value select the die file.
const char* MixedTableFile(int32_t punchDieMode) { return punchDieMode == 1 ? "tumcans.txt" : "aomcans.txt"; }

std::string FormatProcessFlags(const ProcessFlags& flags) {
  return "0.000000 " + std::to_string(flags.punchDieMode) + " " + std::to_string(flags.firstPassTogether) + " " +
         std::to_string(flags.firstPassFirst) + " " + std::to_string(flags.mixedPunchDie) + "\n";
}

ProcessFlags ParseProcessFlags(std::string_view text, const ProcessFlags& before) {
  ProcessFlags flags = before;
  const std::vector<std::string_view> tokens = Tokens(text);
  // The reserved real comes first; reading stops at the first value that is not a number of its kind.
  if (tokens.empty() || !WholeNumber(tokens[0])) return flags;
  int32_t* const fields[] = {&flags.punchDieMode, &flags.firstPassTogether, &flags.firstPassFirst, &flags.mixedPunchDie};
  // The loop stops after four values or when the tokens run out, so "0.0 1" sets only
  // punchDieMode.
  for (size_t i = 0; i < std::size(fields) && i + 1 < tokens.size(); ++i) {
    const std::optional<int32_t> value = Integer(tokens[i + 1]);
    // Values after a bad one are not read either: for "0.0 1 0 x 1" only the first two flags
    // change, and the other two keep `before`.
    if (!value) break;
    *fields[i] = *value;
  }
  return flags;
}

std::string FormatWireDiameter(int32_t micrometres) { return std::to_string(micrometres); }

std::optional<int32_t> ParseWireDiameter(std::string_view text) {
  const std::vector<std::string_view> tokens = Tokens(text);
  // Only the first token is used; "180 mm" still gives 180.
  if (tokens.empty()) return std::nullopt;
  const std::optional<int32_t> value = Integer(tokens[0]);
  // Zero and negative diameters are refused, like text that is not a number.
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<int32_t> CellValue(std::string_view text) {
  text = TrimBlanks(text);
  // A blank cell counts as 0 rather than as an error.
  if (text.empty()) return 0;
  return Integer(text);
}

std::optional<std::string> ReadWorkFile(const std::filesystem::path& programDir, const char* name) {
  // Work files always live in the "work" folder under programDir.
  const std::optional<std::string> bytes = ReadWholeFile(programDir / "work" / name);
  if (!bytes) return std::nullopt;
  return GbkToUtf8(*bytes);
}

bool WriteWorkFile(const std::filesystem::path& programDir, const char* name, std::string_view utf8) {
  // When the text cannot be converted to GBK, the file is left untouched and false is returned.
  const std::optional<std::string> bytes = Utf8ToGbk(utf8);
  return bytes && WriteFileAtomically(programDir / "work" / name, *bytes);
}

}  // namespace zantor
