// The line constructions of the drawing menu (11 to 19) as construction recipes.
#pragma once

#include <cstdint>

#include "editor/construction_session.h"

namespace zantor {

/// The recipe of a line construction, or nullptr for another command.
const ConstructionRecipe* LineConstructionRecipe(int32_t command);

}  // namespace zantor
