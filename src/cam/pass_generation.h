// Multi-pass generation: one compensated path per pass of the plan, into the pass table.
#pragma once

#include <cstdint>

#include "cam/generate_path.h"

namespace zantor {

/// Continues GeneratePath(p) when punchDieMode is set, once the outline is found (on the scratch row).
/// 1, or -1 after the failure's message.
int32_t GeneratePasses(Document& doc, int32_t p, const PathOutline& outline, EndPointLookup& lookup);

}  // namespace zantor
