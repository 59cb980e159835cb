// Group-code/value pairs of a text DXF file.
#include "files/dxf_pairs.h"

#include <charconv>
#include <cmath>

namespace zantor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Dropping the '\r' is what lets CR LF line ends read the same as LF.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars reads no leading "+"; DXF writers put one in now and then.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

bool DxfPairReader::NextLine(std::string_view& line) {
  // Input ending in '\n' leaves rest empty, so no empty last line is produced. For example,
  // "0\nEOF\n" gives exactly the lines "0" and "EOF".
  if (rest.empty()) return false;
  const size_t end = rest.find('\n');
  line = rest.substr(0, end);
  // When there is no '\n', the whole remainder is the last line.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  ++lineNumber;
  return true;
}

bool DxfPairReader::Next(DxfPair& pair) {
  // Once a code line has been rejected, every later call returns false.
  if (Malformed()) return false;
  std::string_view codeLine, valueLine;
  if (!NextLine(codeLine)) return false;
  const std::string_view code = WithoutPlus(Trimmed(codeLine));
  int32_t value = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  // This rejects an empty code, one too large for int32_t, and one with trailing characters, such
  // as "10a".
  if (code.empty() || error != std::errc() || end != code.data() + code.size()) {
    malformedLine = lineNumber;
    return false;
  }
  // In this case malformedLine stays 0, so this ending is not reported as malformed.
  if (!NextLine(valueLine)) return false;  // a code without its value ends the file
  pair.code = value;
  pair.value = Trimmed(valueLine);
  return true;
}

double DxfReal(std::string_view value) {
  value = WithoutPlus(value);
  double number = 0.0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  // Only the leading number is read, so "1.5mm" gives 1.5. "inf", "nan" and out-of-range values
  // give 0.
  return result.ec == std::errc() && std::isfinite(number) ? number : 0.0;
}

int32_t DxfInt(std::string_view value) {
  value = WithoutPlus(value);
  int32_t number = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  // Only the leading digits are read, so "12.7" gives 12.
  return result.ec == std::errc() ? number : 0;
}

}  // namespace zantor
