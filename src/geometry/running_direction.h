// The running direction of an element at one of its points: where the wire heads when it passes there.
#pragma once

#include "model/entity.h"

namespace zantor {

/// Direction in [0, 2*pi): a line's direction from start to end, an arc's tangent at p (the radial angle
/// of p plus pi/2 counter-clockwise, minus pi/2 clockwise).
double RunningDirectionAt(const ElementRecord& e, Point p);

}  // namespace zantor
