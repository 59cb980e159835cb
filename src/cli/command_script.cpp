// zantor-cli script [--home DIR] [FILE]: drives the editor headlessly from a script (stdin without
// FILE), printing every prompt, output line, message box and dialog on stdout as it happens. Exit 0, 1
// when a message box or dialog came that the script did not answer, 2 for bad usage or a line that is
// not an action.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "editor/editor.h"
#include "editor/script_runner.h"

namespace zantor::cli {
namespace {

int RunScriptFile(const std::string& path, const std::string& home) {
  std::ifstream file;
  if (!path.empty()) {
    file.open(path, std::ios::binary);
    if (!file) {
      std::cerr << "zantor-cli script: cannot read '" << path << "'\n";
      return kExitFailure;
    }
  }
  CliSession session(home);
  if (!session.Ready()) {
    std::cerr << "zantor-cli script: cannot create a scratch folder for the undo history\n";
    return kExitFailure;
  }
  ScriptUi ui(std::cout);
  session.doc().ui = &ui;
  Editor editor(session.doc());
  editor.controllerDir = session.home();  // key T hands the job to the program folder
  const int status = RunScript(editor, ui, path.empty() ? std::cin : file, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace

Command AddScriptCommand(CLI::App& app) {
  auto path = std::make_shared<std::string>();
  auto home = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(
      "script", "drives the editor from a script (stdin without FILE): menu, click, move, press, release, "
                "rclick, key, type, answer, dialog, file, view, open, save; prints every prompt, echo and message");
  command->add_option("FILE", *path, "the script to run");
  command->add_option("--home", *home,
                      "run with DIR as the program folder: settings, process libraries and work files are read "
                      "and written there (undo snapshots stay private); without it a scratch folder")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  return {command, [path, home] { return RunScriptFile(*path, *home); }};
}

}  // namespace zantor::cli
