// The open command: a file dialog whose preview loads the selected drawing into the document. The state
// being left is kept whole in memory, so cancel (or a chosen file that cannot be read) returns to it
// exactly.
#include <memory>

#include "files/file_commands.h"
#include "files/open_dialog.h"
#include "files/undo_history.h"
#include "model/edit_snapshot.h"

namespace zantor {

bool OpenCommand(Document& doc) {
  WriteSnapshot(doc);
  const auto left = std::make_unique<Document>(doc);

  OpenFileRequest request;
  const bool opened = ShowOpenDialog(doc, request).has_value();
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
