// The undo snapshot that every edit ends with, written by the document's snapshot writer.
#pragma once

#include "model/document.h"

namespace zantor {

/// Writes the undo snapshot through doc.snapshotWriter; true without a writer (nothing to keep).
/// False when the writer failed (it has said so).
bool WriteSnapshot(Document& doc);

}  // namespace zantor
