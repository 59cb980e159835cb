// Lines and numbers of plain-text imports.
#include "platform/text_lines.h"

#include <charconv>
#include <cmath>

namespace zantor {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // CR LF is one line end and a CR or LF alone is another, so a\r\rb gives a, an empty line,
    // then b; a final line end adds no empty line.
    const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Length runs from the first to the last non-blank: for " ab " first is 1, last is 2, length 2.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> WholeNumber(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a minus sign but not a plus, so one leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Also refused: trailing text such as 12mm, and inf or nan, which from_chars accepts.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace zantor
