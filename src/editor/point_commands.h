// The continuous line (9) and the numbered point (10).
#pragma once

#include <cstdint>
#include <memory>

#include "editor/command_session.h"
#include "editor/construction_session.h"

namespace zantor {

std::shared_ptr<CommandSession> MakePolylineSession();

/// The recipe of the point command, or nullptr for another command.
const ConstructionRecipe* PointRecipe(int32_t command);

}  // namespace zantor
