// The list of sub-commands; each is implemented in a command_<name>.cpp of its own.
#include "cli/commands.h"

namespace zantor::cli {

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
      {"eval", "EXPR", "value of an arithmetic expression, as typed for a number", RunEval},
  };
  return commands;
}

}  // namespace zantor::cli
