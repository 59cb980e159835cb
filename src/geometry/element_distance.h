// Exact distances between lines and arcs, for checking a compensated path against its outline: no
// tolerance enters them, an arc is its sweep in its running direction and a full circle its whole circle.
#pragma once

#include "geometry/primitives.h"

namespace zantor {

/// Smallest distance from p to the segment or the arc's sweep.
double PointElementDistance(Point p, const ElementRecord& e);

/// Smallest distance between two elements (lines or arcs); 0 when they cross or touch.
double ElementDistance(const ElementRecord& a, const ElementRecord& b);

/// The smallest box holding the segment or the arc's sweep.
Box ExactBox(const ElementRecord& e);

}  // namespace zantor
