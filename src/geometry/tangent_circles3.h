// The circles touching three objects, each a line or a circle (an arc counts as its whole circle).
#pragma once

#include "geometry/construction_results.h"

namespace zantor {

/// Every circle touching the three objects, each offered once (kSameCircleManhattan). The objects are
/// taken lines first (otherwise in the given order); for each the circle lies on one side of a line or
/// touches a circle from outside (+) or inside (-), and the sign patterns are tried with + before - and
/// the first object's sign changing slowest; the circles of one pattern come smaller radius first.
/// A circle touches when its distance from every object matches within kSamePointDistance.
SolutionList<CircleTriple, 16> TangentCircles3(const ElementRecord& e1, const ElementRecord& e2,
                                               const ElementRecord& e3);

}  // namespace zantor
