// The common end of every editing operation that changed the drawing.
#pragma once

#include "model/document.h"

namespace zantor {

/// Rebuilds the crossing points and writes an undo snapshot.
void FinishEdit(Document& doc);

}  // namespace zantor
