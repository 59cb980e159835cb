// Special compensation segments (特殊补偿段): elements that a single pass offsets by an amount of their
// own instead of the path's compensation.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// Hands over the elements picked for special compensation: each slot is taken once, the amount is
/// offered in "钼丝补偿偏移方向" (from work/offset.txt, 100 when unreadable; written back on "确认") and
/// every picked element's code is appended to the special segments with it. Empty slots are skipped.
void StoreSpecialSegments(Document& doc, const std::vector<int32_t>& pickedSlots);

}  // namespace zantor
