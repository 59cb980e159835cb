// zantor-cli 3b IN -o OUT: loads a drawing, defines its paths from the given points as the path command
// does (or keeps the stored ones), sets the compensation, the multi-pass plan, the cut-back position and
// clear corners, then generates and writes the 3B program. The system's messages go to stderr; when
// generation fails, OUT is not written.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/path_plan_options.h"

namespace zantor::cli {
namespace {

struct Options3B {
  DrawingInput input;
  std::string output;
  PathPlanOptions plan;
};

int Run3B(const Options3B& options) {
  CliSession session;
  if (!session.Load(options.input)) return kExitFailure;
  if (!ApplyPathPlanOptions(session.doc(), options.plan)) return kExitFailure;
  return session.Write3B(options.output) ? kExitSuccess : kExitFailure;
}

}  // namespace

Command Add3BCommand(CLI::App& app) {
  auto options = std::make_shared<Options3B>();
  CLI::App* command = app.add_subcommand(
      "3b", "defines paths from threading, cut-in and direction points (or keeps the stored ones), generates "
            "them and writes the 3B program");
  AddDrawingInput(*command, options->input, "IN");
  command->add_option("-o", options->output, "the 3B program to write")->required()->type_name("OUT.3b");
  AddPathPlanOptions(*command, options->plan);
  return {command, [options] { return Run3B(*options); }};
}

}  // namespace zantor::cli
