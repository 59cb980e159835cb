// The annotation command "标注(&A)" (41): a distance dimension from two points with its dimension line
// placed by a third.
#pragma once

#include <cstdint>

#include "editor/construction_session.h"

namespace zantor {

/// The recipe of the annotation command, or nullptr for another command.
const ConstructionRecipe* DimensionRecipe(int32_t command);

}  // namespace zantor
