// zantor-cli script [FILE]: drives the editor headlessly from a script (stdin without FILE), printing
// every prompt, output line, message box and dialog on stdout as it happens. Exit 0, 1 when a message
// box or dialog came that the script did not answer, 2 for bad usage or a line that is not an action.
#include <fstream>
#include <iostream>

#include "cli/command_support.h"
#include "editor/editor.h"
#include "editor/script_runner.h"

namespace zantor::cli {

int RunScriptCommand(const Args& args) {
  if (args.size() > 1 || (args.size() == 1 && args[0].size() > 1 && args[0][0] == '-')) {
    std::cerr << "usage: zantor-cli script [FILE]\n";
    return kExitUsage;
  }
  std::ifstream file;
  if (!args.empty()) {
    file.open(args[0], std::ios::binary);
    if (!file) {
      std::cerr << "zantor-cli script: cannot read '" << args[0] << "'\n";
      return kExitFailure;
    }
  }
  CliSession session;
  ScriptUi ui(std::cout);
  session.doc().ui = &ui;
  Editor editor(session.doc());
  const int status = RunScript(editor, ui, args.empty() ? std::cin : file, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace zantor::cli
