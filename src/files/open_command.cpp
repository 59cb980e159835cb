// The open command: a file dialog whose preview loads the selected drawing into the document. The state
// being left is kept whole in memory, so cancel (or a chosen file that cannot be read) returns to it
// exactly.
#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>

#include "files/file_commands.h"
#include "files/file_names.h"
#include "files/load_file.h"
#include "model/undo_history.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Loads the one selected file for the preview. Several files, folders, other kinds of file and files
// that cannot be opened load nothing.
bool PreviewSelection(Document& doc, const std::vector<fs::path>& paths) {
  if (paths.size() != 1) return false;
  const fs::path& file = paths.front();
  constexpr std::string_view kPreviewed[] = {".3b", ".dgr", ".dat", ".dxf"};
  if (std::none_of(std::begin(kPreviewed), std::end(kPreviewed),
                   [&](std::string_view ending) { return NameEndsWith(file, ending); }))
    return false;
  std::error_code ec;
  if (!HasReaderFor(file) || !fs::is_regular_file(file, ec) || !std::ifstream(file, std::ios::binary))
    return false;
  return LoadFile(doc, file) == LoadStatus::Loaded;
}

// Makes sure the document holds the first chosen file: the preview may have loaded it already.
bool LoadChosenFile(Document& doc, const std::vector<fs::path>& chosen, const fs::path& previewed) {
  const auto file = std::find_if(chosen.begin(), chosen.end(), [](const fs::path& p) { return !p.empty(); });
  if (file == chosen.end()) return false;
  return *file == previewed || LoadFile(doc, *file) == LoadStatus::Loaded;
}

}  // namespace

bool OpenCommand(Document& doc) {
  WriteSnapshot(doc);
  const auto left = std::make_unique<Document>(doc);

  fs::path previewed;
  OpenFileRequest request;
  request.selectionChanged = [&doc, &previewed](const std::vector<fs::path>& paths) {
    const bool shown = PreviewSelection(doc, paths);
    if (shown) previewed = paths.front();
    return shown;
  };
  doc.openDialogShowing = true;  // previews write no snapshots
  const bool opened = doc.ui->RunDialog(request) && LoadChosenFile(doc, request.selectedPaths, previewed);
  doc.openDialogShowing = false;

  if (opened) {
    ClearHistory(doc);
    WriteSnapshot(doc);
  } else {
    doc = *left;
  }
  doc.ui->Repaint();
  return opened;
}

}  // namespace zantor
