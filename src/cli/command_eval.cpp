// zantor-cli eval EXPR: the value of a typed expression, as the command line would take it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "geometry/evaluator.h"

namespace zantor::cli {

Command AddEvalCommand(CLI::App& app) {
  auto expression = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("eval", "value of an arithmetic expression, as typed for a number");
  command->add_option("EXPR", *expression, "the expression (after -- when it starts with a minus sign)")
      ->required();
  return {command, [expression] {
            const EvalResult result = Evaluate(*expression);
            if (result.evalError) {
              std::fprintf(stderr, "zantor-cli eval: cannot evaluate: %s\n", expression->c_str());
              return kExitFailure;
            }
            std::printf("%.10g\n", result.value);
            return kExitSuccess;
          }};
}

}  // namespace zantor::cli
