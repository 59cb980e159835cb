// zantor-cli: the drawing, machining and output functions of ZANTOR without a window.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/command_support.h"
#include "cli/commands.h"

// Builds the parser with every sub-command, requires exactly one, and returns the status of the
// command that ran. With no arguments it prints the help. A first word that is neither an option
// nor a sub-command name is refused before parsing. A help request exits through CLI11 with that
// command's help. Any other parse error is reported under the names of the sub-commands parsed,
// all with the usage status.
int main(int argc, char** argv) {
  using namespace zantor::cli;
  CLI::App app("The drawing, machining and output functions of ZANTOR without a window.", "zantor-cli");
  app.footer("Working folders and settings are read from ZANTOR_HOME when set.");
  app.require_subcommand(1);
  const std::vector<Command> commands = AddAllCommands(app);
  if (argc < 2) {
    std::cout << app.help();
    return kExitUsage;
  }
  const std::string first = argv[1];
  const auto named = [&first](const CLI::App* command) { return command->check_name(first); };
  if (first[0] != '-' && app.get_subcommands(named).empty()) {
    std::cerr << "zantor-cli: unknown command '" << first << "'\nsee zantor-cli --help\n";
    return kExitUsage;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);  // the help of the command named before --help
  } catch (const CLI::ParseError& error) {
    std::string name = "zantor-cli";
    for (const CLI::App* command : app.get_subcommands()) name += " " + command->get_name();
    std::cerr << name << ": " << error.what() << "\nsee " << name << " --help\n";
    return kExitUsage;
  }
  for (const Command& command : commands)
    if (command.parser->parsed()) return command.run();
  return kExitUsage;
}
