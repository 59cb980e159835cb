// The rectangle from two opposite corners and the regular polygon, as their sides in drawing order.
// Angles in radians.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/construction_results.h"

namespace zantor {

/// The four sides S -> A, A -> P, P -> B, B -> S of the rectangle with corners s and p whose first side
/// runs at `rotation` from s, or opposite to it when p lies behind s (more than a quarter turn away).
std::vector<Segment> RectangleSides(Point s, Point p, double rotation);

enum class PolygonMode : int32_t { Inscribed = 0, Circumscribed = 1, BottomSide = 2 };

/// The sides of a regular polygon in counter-clockwise order, closed exactly. `size` is the radius of
/// the corners (Inscribed), the distance of the sides from the centre (Circumscribed), or the side
/// length with `at` the right corner of the bottom side (BottomSide); otherwise `at` is the centre. With
/// rotation 0 the bottom side is horizontal. Empty for another mode, for fewer than three sides and
/// for more than the entity table holds.
std::vector<Segment> RegularPolygonSides(Point at, int32_t sides, double size, double rotation, int32_t mode);

}  // namespace zantor
