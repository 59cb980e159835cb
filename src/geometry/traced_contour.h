// The contour an editing or query command works on: the traced contour that holds a picked entity.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Traces the contours afresh (TraceContours) and returns the index in doc.contours of the one holding
/// the entity in `slot`, or -1 when the slot is empty or in no contour.
int32_t TraceContourOf(Document& doc, int32_t slot);

}  // namespace zantor
