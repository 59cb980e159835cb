// zantor-cli eval EXPR: the value of a typed expression, as the command line would take it.
#include <cstdio>

#include "cli/commands.h"
#include "geometry/evaluator.h"

namespace zantor::cli {

int RunEval(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: zantor-cli eval EXPR\n");
    return 2;
  }
  const EvalResult result = Evaluate(args[0]);
  if (result.evalError) {
    std::fprintf(stderr, "zantor-cli eval: cannot evaluate: %s\n", args[0].c_str());
    return 1;
  }
  std::printf("%.10g\n", result.value);
  return 0;
}

}  // namespace zantor::cli
