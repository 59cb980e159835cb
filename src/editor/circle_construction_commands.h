// The circle and arc constructions of the drawing menu (4, 5 and 20 to 34) as construction recipes.
#pragma once

#include <cstdint>

#include "editor/construction_session.h"

namespace zantor {

/// The recipe of a circle or arc construction, or nullptr for another command.
const ConstructionRecipe* CircleConstructionRecipe(int32_t command);

}  // namespace zantor
