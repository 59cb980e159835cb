// Adding a piece of an existing entity to the drawing while keeping track of that entity's slot.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Stores `piece` (a line, or an arc of either direction) as a new entity. When the store had to move
/// entities up to open its slot, `followed` is updated to the slot its entity moved to. Returns the new
/// slot or -1 (the store shows "图段太多!" when the table is full).
int32_t AddPiece(Document& doc, const ElementRecord& piece, int32_t& followed);

}  // namespace zantor
