// The delete, delete-contour and clear-all commands' operations on the drawing tables.
#pragma once

#include <cstdint>
#include <span>

#include "model/document.h"

namespace zantor {

/// Deletes the entities in the slots and the point rows, compacts and finishes the edit.
void DeleteSelection(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows = {});

/// "删除轮廓": deletes every entity of the traced contour that holds the entity in `slot` (the entity
/// alone when no contour holds it), compacts and finishes the edit. The number deleted; 0 for a slot
/// that holds no entity.
int32_t DeleteContourOf(Document& doc, int32_t slot);

/// "清空": forgets every path ("清除加工路径." and "完成" when there were any), empties the drawing,
/// forgets the document's path and finishes the edit.
void ClearDrawing(Document& doc);

}  // namespace zantor
