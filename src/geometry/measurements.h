// The query commands' results as the lines they print: distance and angles between two points, the
// angle between two lines, the distance of a point from a line, and the cut surface of a contour.
#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace zantor {

/// "X:%.5f    Y:%.5f   长度:%.5f    角度:%.5f  %.5f" with dx, dy, the distance, the direction v in
/// degrees and 90 - v when v < 90.001; otherwise six numbers, the fifth w = 180, 270 or 360 - v (by
/// the first of 180.001, 270.001, 360.001 above v) and the sixth 90 - w.
std::string PointDistanceReport(Point first, Point second);

/// "角度:%.5f   %.5f" with the angle between the lines' running directions (folded into [0, 180])
/// and its supplement; "角度:0" when the unit normals agree within a thousandth.
std::string LineAngleReport(const ElementRecord& first, const ElementRecord& second);

/// "距离:%.5f": the distance of p from the supporting line of the line element.
std::string PointLineDistanceReport(Point p, const ElementRecord& line);

/// "总面积:%.0f平方毫米": the summed length of the traced contour holding the entity in `slot`, times
/// the workpiece height. Empty when the slot is in no contour.
std::string CutAreaReport(Document& doc, int32_t slot, double height);

}  // namespace zantor
