/*
 * Brings a document to its starting state: the program folder resolved if unset, the drawing
 * cleared and untitled, the settings read from the work folder, the open-path rows zeroed, the
 * undo history emptied and the working folders prepared.
 */
#include "files/initialise_document.h"

#include <algorithm>
#include <system_error>

#include "files/settings_files.h"
#include "files/working_folders.h"
#include "model/entity_table.h"
#include "files/undo_history.h"
#include "platform/program_dir.h"

namespace zantor {

void InitialiseDocument(Document& doc) {
  if (doc.programDir.empty()) doc.programDir = ResolveProgramDir();
  ClearDocument(doc);
  doc.currentPath.clear();
  ReadSettings(doc);
  constexpr int kOpenPathRowsReset = kMaxPaths + 1;  // rows 0..99: every definable path and the next
  std::fill_n(doc.pathOpen.begin(), kOpenPathRowsReset, 0);
  std::fill_n(doc.pathOpenPickX.begin(), kOpenPathRowsReset, 0.0);
  std::fill_n(doc.pathOpenPickY.begin(), kOpenPathRowsReset, 0.0);
  ClearHistory(doc);
  PrepareWorkingFolders(doc.programDir);
  InstallExampleLibrary(doc.programDir, ShippedLibraryDir());
  // The non-throwing overload is used, so a missing or undeletable his.txt does not stop
  // initialisation.
  std::error_code ignored;
  std::filesystem::remove(doc.programDir / "work" / "his.txt", ignored);
}

}  // namespace zantor
