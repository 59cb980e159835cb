#include "geometry/delete_clear.h"

#include "geometry/edit_finish.h"
#include "model/entity_table.h"
#include "model/path_table.h"

namespace zantor {

void DeleteSelection(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows) {
  DeleteEntities(doc, slots, pointRows);
  FinishEdit(doc);
}

void ClearDrawing(Document& doc) {
  ClearPaths(doc);
  ClearDocument(doc);
  doc.currentPath.clear();
  FinishEdit(doc);
}

}  // namespace zantor
