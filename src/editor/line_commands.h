// The two-point, horizontal and vertical line commands (1, 2, 3).
#pragma once

#include <memory>

#include "editor/command_session.h"

namespace zantor {

std::shared_ptr<CommandSession> MakeLineSession();

}  // namespace zantor
