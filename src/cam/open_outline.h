// The typed open-outline definition: a path along an open outline, chained from a picked entity, for a
// threading point typed on an entity end point.
#pragma once

#include <cstdint>
#include <optional>

#include "cam/path_definition.h"

namespace zantor {

enum class OpenOutlineResult {
  Defined,             // the path is committed (or, with a side still to click, waits for it)
  NeedsSecondElement,  // the picked entity continues at both ends: "请选择第二段图素." was prompted
  NeedsSideClick,      // "请选择偏移方向." was prompted; call again with the side click
  Problem,             // an entity has two neighbours at one end: "轮廓有问题!" shown, entity highlighted
  Refused,             // nothing picked, or the contour table is full
};

/// The operator's answers to the open-outline definition.
struct OpenOutlineChoices {
  int32_t pickedSlot = 0;           // the entity under the cursor
  int32_t secondSlot = 0;           // the entity that fixes the direction, when asked for
  double amountUm = 0.0;            // the compensation dialog's amount
  std::optional<Point> sideClick;   // the click on the side to offset to, when asked for
};

/// Defines the row being defined (doc.pathCount, whose threading point `typed` was stored at step 1) as
/// an open path: full circles starting at the typed point become four quarter arcs, the outline is
/// chained from the picked entity and added to the contour table as that path's contour, the typed point
/// is its start mark and cut-in point, and the side click sets its direction point and compensation
/// side. The path is committed once defined.
OpenOutlineResult DefineOpenOutline(Document& doc, PathDefinition& state, Point typed,
                                    const OpenOutlineChoices& choices);

}  // namespace zantor
