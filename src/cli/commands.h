// The sub-commands of zantor-cli. Each lives in a command_<name>.cpp of its own that adds its parser
// (name, options, help) to the program's and says how to run once the command line is parsed. The run
// returns the exit status: 0 success, 1 failure, 2 bad usage.
#pragma once

#include <functional>
#include <vector>

namespace CLI {
class App;
}

namespace zantor::cli {

struct Command {
  CLI::App* parser;          // the sub-command's parser, owned by the program's
  std::function<int()> run;  // runs it with the options the parser filled
};

/// Adds every sub-command to the program's parser, in the order --help lists them.
std::vector<Command> AddAllCommands(CLI::App& app);

Command AddNewCommand(CLI::App& app);      // command_new.cpp
Command AddInfoCommand(CLI::App& app);     // command_info.cpp
Command AddConvertCommand(CLI::App& app);  // command_convert.cpp
Command AddEvalCommand(CLI::App& app);     // command_eval.cpp
Command Add3BCommand(CLI::App& app);       // command_3b.cpp
Command AddNcCommand(CLI::App& app);       // command_nc.cpp
Command AddScriptCommand(CLI::App& app);   // command_script.cpp
Command AddEncodeCommand(CLI::App& app);   // command_transfer.cpp
Command AddSendCommand(CLI::App& app);     // command_transfer.cpp

}  // namespace zantor::cli
