// The delete and clear-all commands' operations on the drawing tables.
#pragma once

#include <cstdint>
#include <span>

#include "model/document.h"

namespace zantor {

/// Deletes the entities in the slots and the point rows, compacts and finishes the edit.
void DeleteSelection(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows = {});

/// "清空": forgets every path ("完成清除加工路径."), empties the drawing, forgets the document's path
/// and finishes the edit.
void ClearDrawing(Document& doc);

}  // namespace zantor
