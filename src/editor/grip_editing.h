// The idle branch of a left press: completing a pending grip edit of the highlighted entity, grabbing
// one of its grips, or selecting (highlight of the picked entity, start of a drag selection).
#pragma once

#include "editor/editor.h"

namespace zantor {

/// A left press with no command and no view mode at the (picked and snapped) drawing point.
void IdlePress(Editor& editor, Point point);
/// Mouse movement while a grip edit is pending: its rubber line, circle or arc follows the cursor.
void GripMove(Editor& editor, Point point);

}  // namespace zantor
