// The spline command's point file: one point per line, Cartesian "x y" or "x,y", or polar "q r a" (the
// letter q or Q, the radius, the angle in degrees), read into the point buffer and fitted.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/analytic_curves.h"
#include "model/document.h"

namespace zantor {

/// The points of the text, one per line (a last line without a line end counts too). Each number is
/// read as the C library's atof reads it (leading blanks skipped, no number is 0); the second number
/// starts after the first space or comma (after the letter for a polar line). A line that holds no
/// number at all, or whose point is not finite (a number beyond the doubles), is skipped.
std::vector<Point> ReadPointText(std::string_view text);

/// ReadPointText of the file; none when it cannot be read.
std::optional<std::vector<Point>> ReadPointFile(const std::filesystem::path& path);

/// "样条曲线": reads the file, writes its points to "spdata.d0" in the program directory ("%d\n" with the
/// count, then "%lf %lf\n" per point), adds each point to the numbered point list, fits the points and
/// rebuilds the crossing points. Refused when the file cannot be read; TooLarge after the message
/// "数据点太多!" ("提示!") when it holds more than kPointBufferCapacity points. Writes no snapshot.
CurveOutcome DrawSplineFromFile(Document& doc, const std::filesystem::path& path);

}  // namespace zantor
