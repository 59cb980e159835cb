// Following an outline through the entity table: which entity continues where another one ends.
#pragma once

#include <cstdint>

#include "geometry/end_point_lookup.h"

namespace zantor {

/// The occupied slot (1 to 9799, not e) that continues at e's end point: one that starts there
/// (kChainTolerance), preferring e - 1 and e + 1 and then the lowest slot; failing that, one that ends
/// there, which is reversed so that it starts there. -1 when none does or e is not an occupied slot.
int32_t NextElement(Document& doc, int32_t e);
int32_t NextElement(Document& doc, EndPointLookup& lookup, int32_t e);

}  // namespace zantor
