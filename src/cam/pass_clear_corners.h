// Clear-corner excursions of multi-pass cutting: at every sharp joint of a pass the wire runs out along
// the corner's bisector by the clear-corner depth and back, so that the corner is cut clean.
#pragma once

#include <cstddef>
#include <vector>

#include "cam/compensation.h"

namespace zantor {

/// Inserts, after each element whose running direction at its end differs from the next element's at its
/// start by 0.3 radian or more, the two lines joint -> joint + depth (mm) along the mean of the first
/// direction and the reversed second one, and back; the pair is not examined again. The lines carry slot
/// 0. False, with the path unchanged, when the path would grow beyond `capacity` elements.
bool AddClearCorners(std::vector<CompensatedElement>& path, double depth, size_t capacity);

}  // namespace zantor
