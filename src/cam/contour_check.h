// The check-contour command: lists open ends and branch points of the outlines and reports them.
#pragma once

#include "model/document.h"

namespace zantor {

/// Traces, splits short contours and orients them, fills doc.badElements with every entity at an open
/// end or a branch point, shows "非闭合轮廓或存在多余的加工路径" or "没有错误!" (caption "提示") and
/// repaints. An end point is sound when exactly one other traced entity touches it.
void CheckContours(Document& doc);

}  // namespace zantor
