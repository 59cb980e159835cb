// zantor-cli convert [--units auto|mm|inch] IN OUT: loads IN as the program would and saves it as OUT,
// by OUT's extension.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"

namespace zantor::cli {
namespace {

struct ConvertOptions {
  DrawingInput input;
  std::string output;
};

int RunConvert(const ConvertOptions& options) {
  CliSession session;
  if (!session.Load(options.input)) return kExitFailure;
  return session.Save(options.output) ? kExitSuccess : kExitFailure;
}

}  // namespace

Command AddConvertCommand(CLI::App& app) {
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command = app.add_subcommand("convert", "loads IN and saves it as OUT, by OUT's extension");
  AddDrawingInput(*command, options->input, "IN");
  command->add_option("OUT", options->output, "the file to write (.dgr, .3b, .dat)")->required();
  return {command, [options] { return RunConvert(*options); }};
}

}  // namespace zantor::cli
