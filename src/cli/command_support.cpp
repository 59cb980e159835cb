#include "cli/command_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "files/load_file.h"
#include "files/file_commands.h"
#include "files/settings_files.h"
#include "files/undo_history.h"
#include "platform/program_dir.h"

namespace zantor::cli {
namespace fs = std::filesystem;

namespace {

void PrintUsage(std::string_view command) {
  for (const Command& c : AllCommands()) {
    if (command == c.name) std::fprintf(stderr, "usage: zantor-cli %s %s\n", c.name, c.usage);
  }
}

/// A new folder with an empty temp/ inside; empty when it cannot be made.
fs::path MakeScratchDir() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "zantor-cli-XXXXXX").string();
  if (ec || !mkdtemp(pattern.data())) return {};
  const fs::path dir = pattern;
  if (!fs::create_directory(dir / "temp", ec)) {
    fs::remove_all(dir, ec);
    return {};
  }
  return dir;
}

}  // namespace

bool ParsedArgs::Has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<ParsedArgs> ParseArgs(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> allowedFlags, size_t positionalCount) {
  ParsedArgs parsed;
  bool optionsEnded = false;
  for (auto it = args.begin(); it != args.end(); ++it) {
    const std::string& arg = *it;
    if (!optionsEnded && arg == "--units" &&
        std::find(allowedFlags.begin(), allowedFlags.end(), arg) != allowedFlags.end()) {
      const std::string value = ++it == args.end() ? std::string() : *it;
      if (value != "auto" && value != "mm" && value != "inch") {
        std::fprintf(stderr, "zantor-cli %.*s: --units takes auto, mm or inch\n", int(command.size()), command.data());
        PrintUsage(command);
        return std::nullopt;
      }
      parsed.dxfUnits = value == "mm" ? DxfUnits::Millimetres : value == "inch" ? DxfUnits::Inches : DxfUnits::Auto;
    } else if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (std::find(allowedFlags.begin(), allowedFlags.end(), arg) == allowedFlags.end()) {
        std::fprintf(stderr, "zantor-cli %.*s: unknown option '%s'\n", int(command.size()), command.data(),
                     arg.c_str());
        PrintUsage(command);
        return std::nullopt;
      }
      parsed.flags.push_back(arg);
    } else {
      parsed.positional.push_back(arg);
    }
  }
  if (parsed.positional.size() != positionalCount) {
    PrintUsage(command);
    return std::nullopt;
  }
  return parsed;
}

CliSession::CliSession() : document(NewDocument()) {
  document->ui = &ui;
  document->programDir = ResolveProgramDir();
  ReadSettings(*document);
  scratchDir = MakeScratchDir();
  document->programDir = scratchDir;
}

CliSession::~CliSession() {
  std::error_code ignored;
  if (!scratchDir.empty()) fs::remove_all(scratchDir, ignored);
}

bool CliSession::Load(const std::string& path) {
  if (scratchDir.empty()) {
    std::fprintf(stderr, "zantor-cli: cannot create a scratch folder for the undo history\n");
    return false;
  }
  if (LoadFile(*document, path) == LoadStatus::Loaded) return true;
  std::fprintf(stderr, "zantor-cli: '%s' was not read\n", path.c_str());
  return false;
}

bool CliSession::Save(const std::string& path) {
  if (SaveToPath(*document, path)) return true;
  std::fprintf(stderr, "zantor-cli: '%s' was not written\n", path.c_str());
  return false;
}

}  // namespace zantor::cli
