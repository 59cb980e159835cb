// Snapping a press or a mouse position onto a nearby key point, and the snap switch.
#pragma once

#include <cstdint>

#include "editor/editor.h"

namespace zantor {

constexpr int32_t kSnapClickThreshold = 10;  // pixel sums below this snap a press
constexpr int32_t kSnapHoverThreshold = 5;   // pixel sums below this mark the point under the cursor

/// Slot whose occupation makes a drawing large: only start and end points are offered then.
constexpr int32_t kLargeDrawingSnapSlot = 3000;

/// The snap of a press at `pixel` whose drawing point is p: numbered points first, crossing points
/// while a path is being defined, then the key points of the entities in slot order, the compensated
/// path and the dimensions. Sets snapMarkOn, snapMark and snapKind; returns the snapped point, or p.
Point SnapClick(Editor& editor, ScreenPoint pixel, Point p);

/// The tighter snap of a mouse position: marks the point under the cursor (snapMarkOn, snapMark and the
/// hover cross); snapKind is left alone. Returns the snapped point, or p.
Point SnapHover(Editor& editor, ScreenPoint pixel, Point p);

/// The command "捕捉(&Z)" and F4.
void ToggleSnap(Editor& editor);

}  // namespace zantor
