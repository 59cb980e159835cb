// The registry of command families. Each family lives in its own file and adds one line here.
#include "editor/command_families.h"

#include "editor/line_commands.h"

namespace zantor {

std::shared_ptr<CommandSession> MakeCommandSession(int32_t commandNumber) {
  switch (commandNumber) {
    case 1: case 2: case 3: return MakeLineSession();
    default: return nullptr;
  }
}

bool StartCustomCommand(Editor&, int32_t) { return false; }

}  // namespace zantor
