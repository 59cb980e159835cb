// Selection of entities and numbered points by a dragged window.
#pragma once

#include "model/document.h"

namespace zantor {

/// Adds the entities in the window spanned by `first` (where the drag began) and `second` to
/// doc.selectionList (each slot at most once, the list is not emptied) and replaces
/// doc.pointSelectionList by the rows of the points strictly inside. Dragged to the right (second.x >
/// first.x): entities whose start and end both lie strictly inside. Otherwise (crossing): entities with
/// an end strictly inside or meeting one of the window's edges.
void SelectInWindow(Document& doc, Point first, Point second);

}  // namespace zantor
