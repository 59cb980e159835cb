// The options of a taper or upper/lower job, shared by the commands that generate programs: a whole or
// per-element taper with the workpiece height, or a separately drawn upper contour matched from two
// start points, and the upper contour written as a drawing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/document.h"

namespace CLI {
class App;
}

namespace zantor::cli {

struct TaperAngle {
  double deg = 0.0;
  int32_t type = 0;  // TaperType
};

struct SegmentTaperOption {
  Point at;  // a point on the element
  TaperAngle angle;
};

struct TaperOptions {
  std::optional<TaperAngle> taper;
  std::optional<double> height;
  std::vector<SegmentTaperOption> segmentTapers;
  std::string upper;                          // a drawing whose entities are the upper contour
  std::optional<std::array<double, 4>> match;  // lower start x, y, upper start x, y
  std::string upperOut;
};

/// --taper DEG[,normal|x|y], --height MM, --seg-taper X,Y,DEG[,TYPE] (repeatable), --upper FILE with
/// --match LX,LY,UX,UY, and --upper-out FILE.dgr.
void AddTaperOptions(CLI::App& command, TaperOptions& options);

/// Builds the upper contour the options ask for (after the paths are defined) and writes it when asked.
/// False after the reason on stderr or the system's message.
bool ApplyTaperOptions(Document& doc, const TaperOptions& options);

}  // namespace zantor::cli
