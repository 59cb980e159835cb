// The rectangle (6) and the regular polygon (7) as construction recipes with their previews.
#pragma once

#include <cstdint>

#include "editor/construction_session.h"

namespace zantor {

/// The recipe of the rectangle or the polygon, or nullptr for another command.
const ConstructionRecipe* ShapeRecipe(int32_t command);

}  // namespace zantor
