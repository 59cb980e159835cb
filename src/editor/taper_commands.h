// The commands of taper and upper/lower contours: which contour is edited, the exchange of the two, the
// correspondence start points and matching, whole and per-element tapers, the generated taper contour,
// the taper offset and the one-way marks.
#pragma once

#include "editor/editor.h"

namespace zantor {

/// "查看下轮廓(&B)" / "查看上轮廓(&O)": end the running command, empty the selections and, when the other
/// contour is being edited, bring this one into the editor and leave the machining preview.
void ViewLowerContourCommand(Editor& editor);
void ViewUpperContourCommand(Editor& editor);

/// "交换上下轮廓": after "如果上下轮廓入割点不一致需重新定义加工路径!!" the two contours exchange roles.
void ExchangeContoursCommand(Editor& editor);

/// "对应起点": "请指定对应起点:", a click at an element end point, then the element that starts there
/// (left button takes it, right button offers the other one); stored as the start point of the contour
/// being edited.
void PickCorrespondenceStartCommand(Editor& editor);

/// "上下轮廓对应": MatchCorrespondence.
void MatchCorrespondenceCommand(Editor& editor);

/// "全斜度": "斜度:", a typed angle, then the dialog "斜度类型".
void DefineWholeTaperCommand(Editor& editor);
/// "单段斜度": "请选择定义斜度的图段:", a picked element, "请输入斜度:", a typed angle and the type, again.
void DefineSegmentTaperCommand(Editor& editor);
/// "清除斜度": no taper any more ("清除斜度完毕."); a generated taper contour is dropped.
void ClearTaperCommand(Editor& editor);
/// "生成锥度轮廓": the height dialog, then GenerateTaperContour.
void GenerateTaperContourCommand(Editor& editor);

/// "形成锥度": the offset command with the distance tan(angle) * height.
void FormTaperOffsetCommand(Editor& editor);

/// "单向": "请选择一段图素:", every element picked joins the one-way list.
void DefineOneWayCommand(Editor& editor);
/// "清除单向".
void ClearOneWayCommand(Editor& editor);

}  // namespace zantor
