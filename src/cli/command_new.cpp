// zantor-cli new OUT: writes an empty new drawing (the format chosen by OUT's extension).
#include "cli/command_support.h"

namespace zantor::cli {

int RunNew(const Args& args) {
  const auto parsed = ParseArgs("new", args, {}, 1);
  if (!parsed) return kExitUsage;
  CliSession session;
  return session.Save(parsed->positional[0]) ? kExitSuccess : kExitFailure;
}

}  // namespace zantor::cli
