// Removal of doubled geometry after transforms and imports: duplicates and overlapping collinear lines
// or co-circular arcs become one entity.
#pragma once

#include "model/document.h"

namespace zantor {

/// Deletes duplicates and merges overlapping collinear lines and overlapping arcs of one circle, over
/// slots 1 up to the first empty slot. Two arcs are duplicates only when their sweeps coincide (same
/// ends and kind, or ends and kind both reversed); pieces that merely touch end to end stay apart.
/// Does nothing when slot 100 is occupied (large drawings) or an imported 3B program is shown. May
/// reverse lines and arcs on the way; compacts the table. Does not write a snapshot.
void MergeOverlaps(Document& doc);

}  // namespace zantor
