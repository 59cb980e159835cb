// The queries of the view menu ("查看(&A)"), commands without a number: the distance and angles between
// two points, the angle between two lines and the distance of a point from a line.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// "点点距离及夹角(&J)".
void StartPointDistanceCommand(Editor& editor);
/// "线、线夹角(&L)".
void StartLineAngleCommand(Editor& editor);
/// "点、线距离(&D)".
void StartPointLineDistanceCommand(Editor& editor);

}  // namespace zantor
