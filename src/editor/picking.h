// Picking the entity under the cursor. Distances are pixel sums |dx| + |dy| in the client area.
#pragma once

#include <cstdint>

#include "editor/editor.h"

namespace zantor {

constexpr int32_t kPickThreshold = 5;  // a sample counts when its pixel sum is below this

/// The entity of slots 1..9786 nearest to the drawing point within kPickThreshold pixels, or -1; ties
/// keep the lower slot. Lines are sampled one pixel at a time along their longer screen axis after
/// clipping; arcs by the nearest point of their circle, which must lie on the arc. Also stored as
/// pickedSlot.
int32_t PickEntity(Editor& editor, Point p);

/// The pick without storing it.
int32_t FindEntityAt(const Editor& editor, Point p);

}  // namespace zantor
