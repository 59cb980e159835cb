// zantor-cli new OUT: writes an empty new drawing (the format chosen by OUT's extension).
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"

namespace zantor::cli {

Command AddNewCommand(CLI::App& app) {
  auto output = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("new", "writes an empty new drawing (format by OUT's extension)");
  command->add_option("OUT", *output, "the file to write")->required();
  return {command, [output] {
            CliSession session;
            return session.Save(*output) ? kExitSuccess : kExitFailure;
          }};
}

}  // namespace zantor::cli
