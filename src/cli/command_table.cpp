// The list of sub-commands; each is implemented in a command_<name>.cpp of its own.
#include "cli/commands.h"

namespace zantor::cli {

std::vector<Command> AddAllCommands(CLI::App& app) {
  return {AddNewCommand(app),    AddInfoCommand(app),   AddConvertCommand(app), AddEvalCommand(app),
          Add3BCommand(app),     AddNcCommand(app),     AddScriptCommand(app),  AddEncodeCommand(app),
          AddSendCommand(app)};
}

}  // namespace zantor::cli
