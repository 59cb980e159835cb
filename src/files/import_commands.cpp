// The DXF and 3B import commands: the steps around LoadFile.
#include "files/import_commands.h"

#include <memory>

#include "files/file_names.h"
#include "files/load_file.h"
#include "files/open_dialog.h"
#include "geometry/cross_points.h"
#include "geometry/merge_overlaps.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "model/path_table.h"
#include "files/undo_history.h"

namespace zantor {

OpenFileRequest DxfImportRequest() {
  OpenFileRequest request;
  request.title = "打开";
  request.filters = {{".DXF", "*.dxf;"}};
  request.multipleSelection = false;
  return request;
}

bool ImportDxfCommand(Document& doc) {
  OpenFileRequest request = DxfImportRequest();
  if (!doc.ui->RunDialog(request) || request.selectedPaths.empty() || request.selectedPaths.front().empty())
    return false;
  // The flag stays false while LoadFile runs and is set again before the overlaps are merged, so
  // crossing points are computed once, on the merged entities.
  doc.refreshCrossPoints = false;
  ClearPathsAndSay(doc);
  const bool loaded = LoadFile(doc, request.selectedPaths.front()) == LoadStatus::Loaded;
  doc.refreshCrossPoints = true;
  // These steps run even when the load failed, and the result below still reports the failure.
  MergeOverlaps(doc);
  ComputeCrossPoints(doc);
  RenumberLabels(doc);
  doc.cutBackSlot = 0;
  WriteSnapshot(doc);
  doc.ui->Repaint();
  return loaded;
}

bool Import3BCommand(Document& doc) {
  if (doc.history.historyCurrent != 0) WriteSnapshot(doc);
  // The preview of the open dialog loads drawings into doc, so this full copy is what a cancel
  // restores.
  const auto left = std::make_unique<Document>(doc);

  OpenFileRequest request;
  const std::optional<std::filesystem::path> chosen = ShowOpenDialog(doc, request);
  if (chosen) {
    if (NameEndsWith(*chosen, ".3b")) {
      OpenInTextEditorRequest editor;
      editor.path = *chosen;
      doc.ui->RunDialog(editor);
    } else {
      doc.ui->MessageBox("警告", "打开的不是3B文件", MessageButtons::Ok, MessageIcon::Warning);
    }
    CompactEntities(doc);  // keeps the stops while an imported program is shown
    doc.refreshCrossPoints = true;
    ComputeCrossPoints(doc);
  } else {
    // Cancel: everything the preview loaded is discarded by returning to the copy.
    doc = *left;
  }
  doc.ui->Repaint();
  // True for any chosen file, even one that is not a 3B program.
  return chosen.has_value();
}

}  // namespace zantor
