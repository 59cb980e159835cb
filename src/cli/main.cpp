// zantor-cli: the drawing, machining and output functions of ZANTOR without a window.
#include <cstdio>
#include <cstring>

#include "cli/commands.h"

namespace {

void PrintHelp() {
  std::printf("usage: zantor-cli COMMAND [ARGS]\n\ncommands:\n");
  for (const auto& command : zantor::cli::AllCommands())
    std::printf("  %-8s %s\n           %s\n", command.name, command.usage, command.summary);
  std::printf("\nWorking folders and settings are read from ZANTOR_HOME when set.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  for (const auto& command : zantor::cli::AllCommands()) {
    if (std::strcmp(argv[1], command.name) == 0) return command.run({argv + 2, argv + argc});
  }
  std::fprintf(stderr, "zantor-cli: unknown command '%s' (see --help)\n", argv[1]);
  return 2;
}
