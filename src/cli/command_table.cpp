// The list of sub-commands; each is implemented in a command_<name>.cpp of its own.
#include "cli/commands.h"

namespace zantor::cli {

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
      {"new", "OUT", "writes an empty new drawing (format by OUT's extension)", RunNew},
      {"info", "[--json] FILE", "loads FILE and prints its tables, as text or as JSON", RunInfo},
      {"convert", "IN OUT", "loads IN and saves it as OUT, by OUT's extension", RunConvert},
      {"eval", "EXPR", "value of an arithmetic expression, as typed for a number", RunEval},
  };
  return commands;
}

}  // namespace zantor::cli
