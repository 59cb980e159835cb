// Typed input: the character filter of the input buffer and the parsers of points, values and labels.
#include "editor/typed_input.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "geometry/evaluator.h"

namespace zantor {
namespace {

bool IsAcceptedChar(char32_t ch) {
  if (ch >= '0' && ch <= '9') return true;
  switch (ch) {
    case ' ': case '(': case ')': case '*': case '+': case ',': case '-': case '.': case '/':
    case 'C': case 'D': case 'L': case 'N': case 'O': case 'P': case 'Q': case 'Y':
    case 'c': case 'd': case 'l': case 'n': case 'o': case 'p': case 'q': case 'y':
      return true;
    default:
      return false;
  }
}

std::optional<double> EvaluateFinite(std::string_view text) {
  const EvalResult r = Evaluate(text);
  if (r.evalError || !std::isfinite(r.value)) return std::nullopt;
  return r.value;
}

}  // namespace

bool AddInputChar(Editor& editor, char32_t ch) {
  std::string& buffer = editor.command.inputBuffer;
  if (ch == kBackspace) {
    if (buffer.empty() || buffer.back() == ':') return false;
    buffer.pop_back();
    return true;
  }
  if (!IsAcceptedChar(ch) || buffer.size() >= kInputBufferChars) return false;
  buffer.push_back(static_cast<char>(ch));
  return true;
}

// Only the first character chooses the mode: Q or q is polar, O or o is relative, anything else is
// absolute, and the mode letter is dropped before the coordinates are split.
PointParse ParsePointText(std::string_view text, Point lastPoint, double maxArcRadius) {
  PointParse result;
  result.lastPoint = lastPoint;
  const bool polar = !text.empty() && (text[0] == 'Q' || text[0] == 'q');
  const bool relative = !text.empty() && (text[0] == 'O' || text[0] == 'o');
  if (polar || relative) text.remove_prefix(1);

  // Only the first space or comma splits, so the rest of the text, further separators included,
  // goes to y; for example "3,4,5" gives x text "3" and y text "4,5".
  const size_t separator = text.find_first_of(" ,");
  const std::string_view xText = text.substr(0, separator);
  const std::string_view yText = separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  const std::optional<double> x = EvaluateFinite(xText);
  const std::optional<double> y = EvaluateFinite(yText);
  if (!x || !y) return result;

  Point p{*x, *y};
  if (polar) {
    // Polar example: "Q2,90" gives an angle of π/2 and the point (≈0, 2).
    const double angle = *y * std::numbers::pi / 180.0;
    p = {*x * std::cos(angle), *x * std::sin(angle)};
  } else if (relative) {
    // Relative example: "O1,1" with lastPoint (2,3) gives (3,4).
    p = p + lastPoint;
  }
  // Checked again because the conversion or the addition can leave a finite input with a
  // non-finite result.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return result;
  // lastPoint moves before the limit test, so a point refused by the limit still becomes the base
  // of the next relative input.
  result.lastPoint = p;
  result.point = p;
  result.ok = !(p.x > maxArcRadius || p.y > maxArcRadius);
  return result;
}

std::optional<double> ParseNumberText(std::string_view text) { return EvaluateFinite(text); }

int32_t ParsePoint(Editor& editor) {
  CommandState& c = editor.command;
  const PointParse parse = ParsePointText(c.inputBuffer, c.lastPoint, editor.doc.settings.maxArcRadius);
  // Copied back even on failure; it differs from the old value only when the parse reached a
  // point.
  c.lastPoint = parse.lastPoint;
  if (!parse.ok) return -1;
  c.input = parse.point;
  return 1;
}

int32_t ParseNumber(Editor& editor) {
  const std::optional<double> value = ParseNumberText(editor.command.inputBuffer);
  if (!value) return -1;
  // y is cleared so no coordinate from an earlier point stays in input.
  editor.command.input = {*value, 0.0};
  return 1;
}

LabelTarget FindLabel(const Document& doc, std::string_view text) {
  // A label needs at least its letter and one digit.
  if (text.size() < 2) return {};
  const char letter = text[0];
  int32_t number = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // from_chars must consume every remaining character; a leading sign is refused here, so "L-2"
  // fails although from_chars reads -2.
  if (error != std::errc{} || end != last || *first == '-' || *first == '+') return {};

  if (letter == 'P' || letter == 'p') {
    // Rows are bounded by both pointCount and kPointRows; the number must be positive, and the
    // first matching row wins.
    for (int32_t row = 0; row < doc.pointCount && row < kPointRows; ++row)
      if (number > 0 && doc.pointLabel[row] == number) return {LabelTarget::Kind::Point, row};
    return {};
  }
  const bool line = letter == 'L' || letter == 'l';
  if (!line && letter != 'C' && letter != 'c') return {};
  // The kind test compares "is a line" with the letter, so C matches any occupied non-line entity;
  // the lowest matching slot wins.
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (e.Occupied() && (e.kind == EntityKind::Line) == line && e.label == number)
      return {LabelTarget::Kind::Entity, slot};
  }
  return {};
}

}  // namespace zantor
