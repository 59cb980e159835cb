// The curve commands of the drawing menu: ellipse (8), spiral (35), cycloid (36) and involute (37) from
// typed values, the gear (38) from its dialog, the spline (39) and the parametric curve (40) from a
// text file.
#pragma once

#include <cstdint>

#include "editor/construction_session.h"

namespace zantor {

/// The recipe of the ellipse, spiral, cycloid or involute, or nullptr for another command.
const ConstructionRecipe* CurveRecipe(int32_t command);

/// The start of the gear, spline and parametric-curve commands; false for another command.
bool StartFileCurveCommand(Editor& editor, int32_t command);

}  // namespace zantor
