// Taper (斜度): the upper contour derived from the lower one by the workpiece height and taper angles,
// for the whole contour or element by element, offset to the side (法向) or moved along x or y.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

enum class TaperType : int32_t { Normal = 0, AlongX = 1, AlongY = 2 };

/// "法向", "X方向" or "Y方向".
const char* TaperTypeText(int32_t type);

/// Taper angles are degrees, finite and below 90 in size.
bool TaperAngleAllowed(double deg);

/// How far the upper contour lies from the lower one: tan(deg) * height with deg in degrees; positive
/// to the right of the running direction (法向) or along +x / +y. None for an angle TaperAngleAllowed
/// refuses or a height that is not a finite number above 0.
std::optional<double> TaperDisplacement(double deg, double height);

/// The message of a refused angle or height.
extern const char kTaperAngleRefused[];
extern const char kTaperHeightRefused[];

/// Builds the upper contour of path 0's contour into the inactive table with the taper settings and
/// the given height: each element of the lower contour, in cutting order, offset or moved by its taper
/// and joined to its neighbours where they cross (a closed lower contour gives a closed upper one). The
/// generation runs on a copy: on any refusal (no path, several contours, a bad height or angle, an arc
/// that collapses or an element that turns round) the message is shown and the document is unchanged.
/// Needs the lower contour in the entity table. True when the upper was made.
bool GenerateTaperContour(Document& doc, double height);

/// "斜度类型": the three buttons "X方向", "Y方向" and "法向" each choose and close the dialog.
struct TaperTypeRequest : DialogRequest {
  int32_t type = static_cast<int32_t>(TaperType::Normal);
};

}  // namespace zantor
