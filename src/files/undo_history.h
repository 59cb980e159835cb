// The undo history: a ring of 49 whole-document snapshots temp/1.dgr .. temp/49.dgr under programDir.
// Undo and redo move only along the history that leads to the state shown now.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "model/document.h"

namespace zantor {

constexpr int32_t kSnapshotCount = 49;

/// Where the undo snapshots and the hand-off backup go: doc.tempDir, or programDir/temp without one.
std::filesystem::path TempFolder(const Document& doc);

/// <TempFolder>/<number>.dgr
std::filesystem::path SnapshotPath(const Document& doc, int32_t number);

/// A fresh, cleared document on the heap whose edits write their snapshots into this history.
std::unique_ptr<Document> NewDocument();

/// Writes the document as the next snapshot and discards the redo chain. Nothing is written while a
/// program is being generated. False (after the message "文件打开错误!") when the file cannot be written.
bool WriteHistorySnapshot(Document& doc);

/// Steps back one snapshot (at the oldest one it stays) and loads it: 1, or -1 when nothing was loaded.
int32_t UndoLoad(Document& doc);
/// Steps forward one snapshot (at the newest one it stays) and loads it: 1, or -1 when nothing was loaded.
int32_t RedoLoad(Document& doc);

/// Deletes the temp/ folder with everything in it, creates it again empty and forgets the history.
/// False when the folder could not be emptied or created.
bool ClearHistory(Document& doc);

/// The undo and redo commands: load, print "取消!" and repaint. The result of the load.
int32_t UndoCommand(Document& doc);
int32_t RedoCommand(Document& doc);

}  // namespace zantor
