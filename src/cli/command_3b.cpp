// zantor-cli 3b IN -o OUT: loads a drawing, defines its paths from the given points as the path command
// does (or keeps the stored ones), sets the compensation, the multi-pass plan, the cut-back position and
// clear corners, and a taper or a separately drawn upper contour, then generates and writes the 3B
// program (which follows the lower contour: it has no taper). The system's messages go to stderr; when
// generation fails, OUT is not written.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cam/upper_lower.h"
#include "cli/path_plan_options.h"
#include "cli/taper_options.h"

namespace zantor::cli {
namespace {

struct Options3B {
  DrawingInput input;
  std::string output;
  PathPlanOptions plan;
  TaperOptions taper;
};

int Run3B(const Options3B& options) {
  CliSession session;
  if (!session.Load(options.input)) return kExitFailure;
  if (!ApplyPathPlanOptions(session.doc(), options.plan, session.home())) return kExitFailure;
  if (!ApplyTaperOptions(session.doc(), options.taper)) return kExitFailure;
  if (HasInactiveContour(session.doc())) session.doc().ui->Echo(kProgramHasNoTaper);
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
  AddTaperOptions(*command, options->taper);
  return {command, [options] { return Run3B(*options); }};
}

}  // namespace zantor::cli
