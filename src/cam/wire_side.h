// Where the wire of the path being defined will run, shown while the operator chooses its direction:
// the first element of its compensated path and the side of the outline the wire is on. Both come from
// generating the path on a copy of the drawing, so they are what the program will cut.
#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace zantor {

enum class WireSide : uint8_t {
  OnOutline,  // no compensation
  Outside,    // closed outline
  Inside,
  Left,       // open outline: of the running direction
  Right,
};

struct WireTrack {
  bool generated = false;  // false when the path cannot be generated yet (nothing else is set)
  ElementRecord first;     // the first element of the compensated path
  WireSide side = WireSide::OnOutline;
};

/// Generates row `row` of the path table as a single pass on a copy of the drawing, showing no message,
/// and tells where its wire runs. The drawing itself is not changed.
WireTrack TrackOfPath(const Document& doc, int32_t row);

/// The command line's words for a side: "钼丝在轮廓外侧", "钼丝在轮廓内侧", "钼丝在走丝方向左侧",
/// "钼丝在走丝方向右侧", or "无补偿,钼丝沿轮廓切割".
std::string WireSideText(WireSide side);

}  // namespace zantor
