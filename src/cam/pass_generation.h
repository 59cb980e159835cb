// Multi-pass generation: one compensated path per pass of the plan, into the pass table.
#pragma once

#include <cstdint>

#include "cam/generate_path.h"

namespace zantor {

/// Continues GeneratePath(p) when punchDieMode is set, once the outline is found (on the scratch row).
/// 1, or -1 after the failure's message.
int32_t GeneratePasses(Document& doc, int32_t p, const PathOutline& outline, EndPointLookup& lookup);

/// The passes of the single open path: contour c offset as a whole (OffsetWholeContour, to the side of
/// currentOffsetSide) by each pass offset, into the pass table; no tab. 1, or -1 (after the message of a
/// pass count outside 1 to 10, or of the offset).
int32_t GenerateOpenPathPasses(Document& doc, int32_t c);

}  // namespace zantor
