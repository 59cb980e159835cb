// The command line: the input buffer, the characters it accepts, and the parsing of typed points,
// values and entity labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/editor.h"

namespace zantor {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;

/// Appends an accepted character to the buffer or, for Backspace, removes the last one (never a
/// question's closing ':'). Returns whether the buffer changed.
bool AddInputChar(Editor& editor, char32_t ch);

/// The parse of a typed point: `point` is valid when ok; `lastPoint` is the new base of relative input.
struct PointParse {
  bool ok = false;
  Point point;
  Point lastPoint;
};

/// Reads "x,y", "x y" or "x" (y = 0), "Odx,dy" relative to lastPoint, "Qρ,α" polar about the origin
/// (α in degrees); each coordinate is an expression. Fails on an expression error, a value that is not
/// finite, or a coordinate above maxArcRadius (lastPoint still moves to the point in that last case).
PointParse ParsePointText(std::string_view text, Point lastPoint, double maxArcRadius);

/// The value of the whole text as one expression; none on an error or a value that is not finite.
std::optional<double> ParseNumberText(std::string_view text);

/// ParsePoint of the running step: 1 with the point in input and lastPoint, or -1.
int32_t ParsePoint(Editor& editor);
/// ParseNumber of the running step: 1 with the value in input.x (input.y = 0), or -1.
int32_t ParseNumber(Editor& editor);

/// What a typed label names: L<n> a line, C<n> an arc or circle, P<n> a row of the point table.
struct LabelTarget {
  enum class Kind { None, Entity, Point } kind = Kind::None;
  int32_t index = -1;  // entity slot or point row
};
LabelTarget FindLabel(const Document& doc, std::string_view text);

}  // namespace zantor
