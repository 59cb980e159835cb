/*
 * Sets up the command-line session. Each session makes a private scratch folder for undo
 * snapshots, reads settings from the program folder or a given home, and removes the scratch
 * folder when destroyed. Loading requires that folder. Saving picks the writer from the path's
 * ending: .3b programs go through Write3B, and endings that no writer accepts are refused.
 */
#include "cli/command_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/read_option.h"
#include "files/load_file.h"
#include "files/file_commands.h"
#include "files/file_names.h"
#include "files/initialise_document.h"
#include "files/settings_files.h"
#include "files/undo_history.h"
#include "files/working_folders.h"
#include "output/write_program_3b.h"
#include "platform/program_dir.h"

namespace zantor::cli {
namespace fs = std::filesystem;

namespace {

/// A new folder with the empty working folders inside; empty when it cannot be made.
fs::path MakeScratchDir() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "zantor-cli-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the new folder's name; a
  // failed temp lookup or a failed creation yields an empty path.
  if (ec || !mkdtemp(pattern.data())) return {};
  const fs::path dir = pattern;
  PrepareWorkingFolders(dir);
  // The temp subfolder becomes the document's tempDir. A folder without it is removed and reported
  // as not made.
  if (!fs::is_directory(dir / "temp", ec)) {
    fs::remove_all(dir, ec);
    return {};
  }
  return dir;
}

}  // namespace

void AddDrawingInput(CLI::App& command, DrawingInput& input, const std::string& name) {
  command.add_option(name, input.path, "the drawing to read (.dgr, .dxf, .dat, .3b)")->required();
  AddReadOption<DxfUnits>(
      command, "--units", "auto|mm|inch", "how a DXF file is scaled: auto (by its header), mm or inch",
      [](const std::string& text) -> std::optional<DxfUnits> {
        if (text == "auto") return DxfUnits::Auto;
        if (text == "mm") return DxfUnits::Millimetres;
        if (text == "inch") return DxfUnits::Inches;
        return std::nullopt;
      },
      [&input](DxfUnits units) { input.units = units; });
}

CliSession::CliSession(const fs::path& home)
    : document(NewDocument()), homeDir(home.empty() ? ResolveProgramDir() : home) {
  document->ui = &ui;
  scratchDir = MakeScratchDir();
  // Without a home, settings are read from the program folder, then programDir is switched to the
  // scratch folder so that work files land there and not in the program folder.
  if (home.empty()) {
    document->programDir = homeDir;
    ReadSettings(*document);
    document->programDir = scratchDir;
    return;
  }
  document->programDir = homeDir;
  if (scratchDir.empty()) return;  // not Ready: the home's own history is never touched
  // Set before InitialiseDocument so the undo history goes to the scratch folder, not to the home.
  document->tempDir = scratchDir / "temp";
  InitialiseDocument(*document);
}

CliSession::~CliSession() {
  std::error_code ignored;
  // The scratch folder and everything in it are removed; errors are ignored.
  if (!scratchDir.empty()) fs::remove_all(scratchDir, ignored);
}

bool CliSession::Load(const DrawingInput& input) {
  if (scratchDir.empty()) {
    std::fprintf(stderr, "zantor-cli: cannot create a scratch folder for the undo history\n");
    return false;
  }
  // Set before LoadFile so that a DXF file is scaled by these units.
  document->settings.dxfUnits = input.units;
  if (LoadFile(*document, input.path) == LoadStatus::Loaded) return true;
  std::fprintf(stderr, "zantor-cli: '%s' was not read\n", input.path.c_str());
  return false;
}

bool CliSession::Save(const std::string& path) {
  // Checked first, so a .3b path never reaches the list of saved endings.
  if (NameEndsWith(path, ".3b")) return Write3B(path);
  const std::vector<std::string_view> endings = SavedEndings();
  if (std::none_of(endings.begin(), endings.end(), [&path](std::string_view e) { return NameEndsWith(path, e); })) {
    std::string names;
    // Joins the endings into one comma-separated list for the message.
    for (const std::string_view ending : endings) names += (names.empty() ? "" : ", ") + std::string(ending);
    std::fprintf(stderr, "zantor-cli: '%s' was not written: its ending names none of the formats written (%s)\n",
                 path.c_str(), names.c_str());
    return false;
  }
  if (SaveToPath(*document, path)) return true;
  std::fprintf(stderr, "zantor-cli: '%s' was not written\n", path.c_str());
  return false;
}

bool CliSession::Write3B(const std::string& path) {
  // With no paths a warning box is shown and nothing is written.
  if (document->pathCount == 0) {
    document->ui->MessageBox("警告", "没有定义加工路径,不能保存3B文件", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  if (WriteProgram3B(*document, path) == kProgramWritten) return true;
  std::fprintf(stderr, "zantor-cli: '%s' was not written\n", path.c_str());
  return false;
}

}  // namespace zantor::cli
