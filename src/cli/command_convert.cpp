// zantor-cli convert [--units auto|mm|inch] IN OUT: loads IN as the program would and saves it as OUT,
// by OUT's extension.
#include "cli/command_support.h"

namespace zantor::cli {

int RunConvert(const Args& args) {
  const auto parsed = ParseArgs("convert", args, {"--units"}, 2);
  if (!parsed) return kExitUsage;
  CliSession session;
  session.doc().settings.dxfUnits = parsed->dxfUnits;
  if (!session.Load(parsed->positional[0])) return kExitFailure;
  return session.Save(parsed->positional[1]) ? kExitSuccess : kExitFailure;
}

}  // namespace zantor::cli
