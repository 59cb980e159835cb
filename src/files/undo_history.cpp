// The snapshot ring. undoDepth and redoDepth count the snapshots of the history that leads to the state
// shown now, behind and ahead of it, so undo and redo never step onto a snapshot of a discarded branch
// or wrap onto the newest one.
#include "files/undo_history.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "files/drawing_file.h"
#include "model/entity_table.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

int32_t Following(int32_t number) { return number % kSnapshotCount + 1; }
int32_t Preceding(int32_t number) { return number == 1 ? kSnapshotCount : number - 1; }

// Loads the snapshot historyCurrent names, as a fresh document with the contour view kept.
int32_t LoadCurrentSnapshot(Document& doc) {
  const auto bytes = ReadWholeFile(SnapshotPath(doc, doc.history.historyCurrent));
  if (!bytes || CheckDrawingBytes(*bytes)) return -1;
  const int32_t contourView = doc.contourView;
  ClearDocument(doc);
  doc.contourView = contourView;
  StoreDrawingBytes(doc, *bytes);
  RecomputeNextSlot(doc);
  doc.refreshCrossPoints = true;
  doc.crossPointsStale = true;
  return 1;
}

// Moves one snapshot along the history when there is one in that direction, then loads.
int32_t StepAndLoad(Document& doc, int32_t& stepsLeft, int32_t& stepsBack, int32_t (*step)(int32_t)) {
  HistoryRing& ring = doc.history;
  if (ring.historyCurrent == 0) return -1;
  if (stepsLeft > 0) {
    ring.historyCurrent = step(ring.historyCurrent);
    --stepsLeft;
    ++stepsBack;
  }
  return LoadCurrentSnapshot(doc);
}

// Gives the owner full rights on the folder and every folder in it, so that all of it can be deleted.
void OpenUpFolders(const fs::path& folder) {
  std::error_code ec;
  if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) return;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& entry : fs::directory_iterator(folder, ec))
    OpenUpFolders(entry.path());
}

}  // namespace

fs::path TempFolder(const Document& doc) { return doc.tempDir.empty() ? doc.programDir / "temp" : doc.tempDir; }

fs::path SnapshotPath(const Document& doc, int32_t number) {
  return TempFolder(doc) / (std::to_string(number) + ".dgr");
}

std::unique_ptr<Document> NewDocument() {
  auto doc = std::make_unique<Document>();
  doc->snapshotWriter = WriteHistorySnapshot;
  return doc;
}

bool WriteHistorySnapshot(Document& doc) {
  if (doc.generationInProgress) return true;
  HistoryRing& ring = doc.history;
  ring.undoDepth = ring.historyCurrent == 0 ? 0 : std::min(ring.undoDepth + 1, kSnapshotCount - 1);
  ring.redoDepth = 0;
  ring.historyCurrent = Following(ring.historyCurrent);
  ring.historyNewest = ring.historyCurrent;
  const fs::path file = SnapshotPath(doc, ring.historyCurrent);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (WriteWholeFile(file, EncodeDrawing(doc))) return true;
  fs::remove(file, ec);  // an older snapshot of this number must never be taken for this one
  doc.ui->MessageBox("警告", "文件打开错误!", MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

int32_t UndoLoad(Document& doc) {
  return StepAndLoad(doc, doc.history.undoDepth, doc.history.redoDepth, Preceding);
}

int32_t RedoLoad(Document& doc) {
  return StepAndLoad(doc, doc.history.redoDepth, doc.history.undoDepth, Following);
}

bool ClearHistory(Document& doc) {
  doc.history = {};
  const fs::path folder = TempFolder(doc);
  OpenUpFolders(folder);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (ec) return false;
  fs::create_directories(folder, ec);
  return !ec;
}

namespace {

int32_t LoadAndReport(Document& doc, int32_t (*load)(Document&)) {
  const int32_t loaded = load(doc);
  doc.ui->Echo("取消!");
  doc.ui->Repaint();
  return loaded;
}

}  // namespace

int32_t UndoCommand(Document& doc) { return LoadAndReport(doc, UndoLoad); }

int32_t RedoCommand(Document& doc) { return LoadAndReport(doc, RedoLoad); }

}  // namespace zantor
