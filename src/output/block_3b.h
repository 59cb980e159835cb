// The blocks of a 3B program: choosing a line or arc block from where the wire stands to where the
// drawing wants it, so that the controller's count ends as near there as a count can, and the text of
// each kind of line of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/point.h"
#include "output/controller_count.h"

namespace zantor {

/// The line block that moves the wire by `move`; nullopt for no move. A component of 0 writes x = y = 0
/// with the axis code (L1 +X, L2 +Y, L3 -X, L4 -Y); otherwise x and y are the components, the digit is
/// their quadrant and J the larger one (ties count along X).
std::optional<Block3B> LineBlock(MicroPoint move);

/// Quadrant digit of an arc starting at `start` (relative to the centre): the quadrant of its signs, or
/// for a start on an axis the quadrant the arc runs into.
int32_t ArcQuadrantDigit(MicroPoint start, bool counterClockwise);

/// An arc block and where its count ends, relative to the centre.
struct ArcChoice {
  Block3B block;
  MicroPoint end;
};

/// The arc block from `start` (relative to the counted centre) towards `target` (micrometres relative to
/// the same centre, unrounded) that sweeps about `sweep` radians (0 < sweep <= 2 pi; 2 pi: a full circle
/// back to the start) in the given direction. Of the count lengths near the nominal travel it takes the
/// one whose count ends nearest the target, counting along the axis the end lies nearer to in the other
/// direction (GY when |target y| <= |target x|), or along the other axis when that count misses by more
/// than half a micrometre and the other comes nearer. nullopt when the best count does not move the
/// wire or the start is the centre.
std::optional<ArcChoice> ArcBlock(MicroPoint start, Point target, bool counterClockwise, double sweep);

/// "N%04d B%7ld B%7ld B%7ld G? Z": the block with its number, without a line end.
std::string BlockText(int32_t number, const Block3B& block);

/// The end-point comment that may follow a block: two blanks and "[x y]", each in millimetres
/// formatted "%711.4lf".
std::string EndPointComment(Point endMillimetres);

/// "times:%d %d %d %d %d": the line that gives the process of pass `passNumber` (from 1).
std::string TimesText(int32_t passNumber, int32_t pulseWidth, int32_t pulseInterval, int32_t powerTubes,
                      int32_t feed);

}  // namespace zantor
