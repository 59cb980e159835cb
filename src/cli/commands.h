// The sub-commands of zantor-cli. Each returns the exit status: 0 success, 1 failure, 2 bad usage.
#pragma once

#include <string>
#include <vector>

namespace zantor::cli {

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;    // arguments, shown by --help
  const char* summary;  // one line, shown by --help
  int (*run)(const Args& args);
};

/// Every sub-command, in the order --help lists them.
const std::vector<Command>& AllCommands();

int RunEval(const Args& args);     // command_eval.cpp
int RunNew(const Args& args);      // command_new.cpp
int RunInfo(const Args& args);     // command_info.cpp
int RunConvert(const Args& args);  // command_convert.cpp
int Run3B(const Args& args);       // command_3b.cpp
int RunScriptCommand(const Args& args);  // command_script.cpp

}  // namespace zantor::cli
