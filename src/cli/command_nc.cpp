// zantor-cli nc IN -o main.nc: the paths and the multi-pass plan as 3b takes them, then the controller
// program file written instead of a 3B program; no controller is started. The system's messages go to
// stderr; when the plan is refused or generation fails, OUT is not written.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/path_plan_options.h"
#include "output/write_program_3b.h"
#include "technology/controller_program.h"

namespace zantor::cli {
namespace {

struct OptionsNc {
  DrawingInput input;
  std::string output;
  PathPlanOptions plan;
};

int RunNc(const OptionsNc& options) {
  CliSession session;
  if (!session.Load(options.input)) return kExitFailure;
  Document& doc = session.doc();
  if (!ApplyPathPlanOptions(doc, options.plan, session.home())) return kExitFailure;
  if (WriteControllerProgram(doc, options.output) == kProgramWritten) return kExitSuccess;
  std::fprintf(stderr, "zantor-cli: '%s' was not written\n", options.output.c_str());
  return kExitFailure;
}

}  // namespace

Command AddNcCommand(CLI::App& app) {
  auto options = std::make_shared<OptionsNc>();
  CLI::App* command = app.add_subcommand(
      "nc", "defines paths and the multi-pass plan as 3b does, generates them and writes the controller "
            "program file (main.nc) without starting the controller");
  AddDrawingInput(*command, options->input, "IN");
  command->add_option("-o", options->output, "the controller program file to write")->required()->type_name("OUT.nc");
  AddPathPlanOptions(*command, options->plan);
  return {command, [options] { return RunNc(*options); }};
}

}  // namespace zantor::cli
