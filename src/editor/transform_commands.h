// The transforms of the modify menu: move (48), rotate (49), scale (50) and mirror (51) of the
// selection lists, with copies where the command offers them.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/command_session.h"

namespace zantor {

/// The session of a transform command; nullptr for another command.
std::shared_ptr<CommandSession> MakeTransformSession(int32_t command);

}  // namespace zantor
