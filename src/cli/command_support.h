// What the sub-commands share: argument checks with the usage message, and a document set up as the
// window program sets it up, loaded and saved through the program's own reader and writers.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/stderr_ui.h"
#include "model/document.h"

namespace zantor::cli {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;  // the input could not be read or the output not written
constexpr int kExitUsage = 2;

struct ParsedArgs {
  std::vector<std::string> positional;
  std::vector<std::string> flags;
  DxfUnits dxfUnits = DxfUnits::Auto;  // "--units auto|mm|inch": how DXF files are scaled
  bool Has(std::string_view flag) const;
};

/// Options ("--name", any before a "--") and positional arguments; "--units", when allowed, takes the
/// next argument as its value. nullopt, after the command's usage line on stderr, when an option is not
/// allowed, a value is not known or the number of positional arguments differs.
std::optional<ParsedArgs> ParseArgs(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> allowedFlags, size_t positionalCount);

/// A document with the settings of the program folder (ResolveProgramDir) and messages on stderr. Its
/// undo snapshots go to a private folder removed with the session, so the history of a window program
/// using the same program folder is never touched.
class CliSession {
 public:
  CliSession();
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  Document& doc() { return *document; }
  /// Loads a file as the open command does; false, with the reason on stderr, unless it was loaded.
  bool Load(const std::string& path);
  /// Saves by the extension of path; false, with the reason on stderr, unless the file was written.
  bool Save(const std::string& path);

 private:
  StderrUi ui;
  std::unique_ptr<Document> document;
  std::filesystem::path scratchDir;
};

}  // namespace zantor::cli
