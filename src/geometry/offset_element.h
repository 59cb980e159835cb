// Parallel offset of one line or arc: the routine shared by wire compensation and the offset commands.
#pragma once

#include "model/entity.h"

namespace zantor {

/// Moves the element by d millimetres to the right of its running direction: a line shifts sideways, a
/// counter-clockwise arc grows by d and a clockwise arc shrinks by d, keeping its end angles. Returns the
/// new radius of an arc (which may be zero or negative; callers decide what a collapsed arc means) and
/// 0 for a line.
double OffsetElement(ElementRecord& element, double d);

}  // namespace zantor
