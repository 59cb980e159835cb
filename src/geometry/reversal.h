// Running direction of lines and arcs.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Swaps start and end and turns a counter-clockwise arc clockwise and back. A closed element (ends
/// within kClosedEntityTolerance, e.g. a full circle) is left as it is. A line keeps its old triple,
/// which still describes the same line. False only for a slot outside IsKernelSlot.
bool ReverseEntity(ElementRecord& e);
bool ReverseEntity(Document& doc, int32_t slot);

/// Gives an arc the direction whose sweep from start to end is at most pi (exactly pi counts as
/// counter-clockwise when the end angle is larger). False, and nothing changed, for a non-arc, a closed
/// arc (end angles within kAngleSlack) or a slot outside IsKernelSlot.
bool SetMinorArcDirection(ElementRecord& e);
bool SetMinorArcDirection(Document& doc, int32_t slot);

}  // namespace zantor
