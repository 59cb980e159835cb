// Clipping of screen segments to the square that keeps coordinates in the range the painter handles.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "editor/view_state.h"

namespace zantor {

/// The part of the segment a-b inside the square (0, 0) .. (size, size); none when nothing of it is.
/// An end inside the square is kept exactly; an end outside is moved to the square's edge.
std::optional<std::pair<ScreenPoint, ScreenPoint>> ClipToSquare(ScreenPoint a, ScreenPoint b, int32_t size);

}  // namespace zantor
