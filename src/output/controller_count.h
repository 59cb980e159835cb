// How a wire-cut controller replays a 3B block, counted in whole micrometres. A line block moves the
// wire by its two components. An arc block is counted J steps of one micrometre along its counting
// axis, starting in the quadrant of its digit and passing to the next quadrant whenever the counted
// coordinate reaches the axis (0) or the rim (the whole micrometre within half a micrometre of the
// radius); the other coordinate then follows from the circle in the final quadrant. The writer chooses
// its blocks with this count, and replaying a program with it shows where the machine ends.
#pragma once

#include <cstdint>

#include "output/micrometres.h"

namespace zantor {

enum class CountAxis : uint8_t { X, Y };              // "GX", "GY"
enum class BlockMove : uint8_t { Line, ArcCcw, ArcCw };  // "L", "NR", "SR"

/// One move block of a 3B program: three non-negative lengths in micrometres (line: the components of
/// the move; arc: the start point's offsets from the centre; J: the count length), the counting axis,
/// the move and its quadrant digit 1..4.
struct Block3B {
  int64_t x = 0;
  int64_t y = 0;
  int64_t j = 0;
  CountAxis axis = CountAxis::X;
  BlockMove move = BlockMove::Line;
  int32_t quadrant = 1;

  friend bool operator==(const Block3B&, const Block3B&) = default;
};

/// Signs of quadrant q (1 (+,+), 2 (-,+), 3 (-,-), 4 (+,-)) given to the magnitudes x and y.
MicroPoint SignedByQuadrant(int64_t x, int64_t y, int32_t quadrant);

/// The start point of an arc block relative to its centre.
inline MicroPoint ArcStartOffset(const Block3B& arc) { return SignedByQuadrant(arc.x, arc.y, arc.quadrant); }

/// End of an arc block's count: the end point relative to the centre and the quadrant the count
/// stopped in.
struct CountedArc {
  MicroPoint end;
  int32_t quadrant = 1;
};

/// The controller's count of an arc block, in closed form (independent of J's size). A start within
/// 0.6 um of the rim that its quadrant runs towards counts as past it. A count that never meets its
/// next boundary (a digit that does not fit the start) keeps going the same way, and a counted
/// coordinate beyond the radius leaves the other one at 0.
CountedArc CountArc(const Block3B& arc);

/// The move of a line block: with x = y = 0 the count length along the counting axis, otherwise J
/// along the counting axis and the other component in the ratio of x and y (rounded to the micrometre,
/// 0 where that ratio has no denominator); signs by the quadrant digit.
MicroPoint CountLine(const Block3B& line);

/// The move of any block: a line's components, or an arc's counted end minus its start.
MicroPoint CountMove(const Block3B& block);

}  // namespace zantor
