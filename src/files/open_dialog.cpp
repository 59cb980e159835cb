// The open dialog's preview: the selected file is loaded into the document itself.
#include "files/open_dialog.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "files/file_names.h"
#include "files/load_file.h"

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
std::optional<fs::path> LoadChosenFile(Document& doc, const std::vector<fs::path>& chosen, const fs::path& previewed) {
  const auto file = std::find_if(chosen.begin(), chosen.end(), [](const fs::path& p) { return !p.empty(); });
  if (file == chosen.end()) return std::nullopt;
  if (*file == previewed || LoadFile(doc, *file) == LoadStatus::Loaded) return *file;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> ShowOpenDialog(Document& doc, OpenFileRequest& request) {
  fs::path previewed;
  request.selectionChanged = [&doc, &previewed](const std::vector<fs::path>& paths) {
    const bool shown = PreviewSelection(doc, paths);
    if (shown) previewed = paths.front();
    return shown;
  };
  doc.openDialogShowing = true;  // previews write no snapshots
  std::optional<fs::path> opened;
  if (doc.ui->RunDialog(request)) opened = LoadChosenFile(doc, request.selectedPaths, previewed);
  doc.openDialogShowing = false;
  return opened;
}

}  // namespace zantor
