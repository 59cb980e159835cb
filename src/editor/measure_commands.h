// The queries of the view menu ("查看(&A)"), commands without a number: the distance and angles between
// two points, the angle between two lines and the distance of a point from a line.
#pragma once

#include <string>

#include "editor/editor.h"
#include "platform/ui.h"

namespace zantor {

/// The dialog "请输入高度" of the cut-area query: the workpiece height in millimetres.
struct WorkpieceHeightRequest : DialogRequest {
  std::string height = "0";
};

/// "点点距离及夹角(&J)".
void StartPointDistanceCommand(Editor& editor);
/// "线、线夹角(&L)".
void StartLineAngleCommand(Editor& editor);
/// "点、线距离(&D)".
void StartPointLineDistanceCommand(Editor& editor);
/// "计算面积(&M)": the height from its dialog, then the contour picked; the cut surface in a message box.
void StartCutAreaCommand(Editor& editor);

}  // namespace zantor
