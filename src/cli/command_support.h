// What the sub-commands share: the exit statuses, the input drawing with its options, and a document set
// up as the window program sets it up, loaded and saved through the program's own reader and writers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "cli/stderr_ui.h"
#include "model/document.h"

namespace CLI {
class App;
}

namespace zantor::cli {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;  // the input could not be read or the output not written
constexpr int kExitUsage = 2;

/// The drawing a command reads and how DXF files are scaled.
struct DrawingInput {
  std::string path;
  DxfUnits units = DxfUnits::Auto;
};

/// The positional argument `name` (required) and "--units auto|mm|inch".
void AddDrawingInput(CLI::App& command, DrawingInput& input, const std::string& name);

/// A document with the settings of the program folder (ResolveProgramDir) and messages on stderr. Its
/// undo snapshots go to a private folder removed with the session, so the history of a window program
/// using the same program folder is never touched. Without a home the work files are written into that
/// private folder too; with one, the document works in `home` as the window program does (working
/// folders made, the example library installed, settings, libraries and work files read and written
/// there), only the snapshots stay private.
class CliSession {
 public:
  explicit CliSession(const std::filesystem::path& home = {});
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  Document& doc() { return *document; }
  /// False when the private folder could not be made; nothing should be run then.
  bool Ready() const { return !scratchDir.empty(); }
  /// The program folder whose settings and process libraries the session reads.
  const std::filesystem::path& home() const { return homeDir; }
  /// Loads a file as the open command does; false, with the reason on stderr, unless it was loaded.
  bool Load(const DrawingInput& input);
  /// Saves in the format the ending of path names, with the checks of the command that writes it (a
  /// 3B program as Write3B); false, with the reason on stderr, unless the file was written. An ending
  /// that names no format written is refused.
  bool Save(const std::string& path);
  /// Generates the paths and writes the 3B program to path; false, with the reason on stderr, when
  /// there are no paths ("没有定义加工路径,不能保存3B文件"), generation fails or the file is not written.
  bool Write3B(const std::string& path);

 private:
  StderrUi ui;
  std::unique_ptr<Document> document;
  std::filesystem::path scratchDir;
  std::filesystem::path homeDir;
};

}  // namespace zantor::cli
