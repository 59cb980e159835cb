// Points of a line or arc by the fraction of its length from its start, and the piece between two
// fractions: how the elements of two contours that pair one for one are cut at matching places.
#pragma once

#include "model/entity.h"

namespace zantor {

/// The point at distance l from the start, measured along the element (l may run past either end: an
/// arc keeps turning, a line keeps going).
Point PointAtLength(const ElementRecord& e, double l);

/// The point at fraction f of the length from the start (0 start, 1 end; a full circle turns once).
Point PointAtFraction(const ElementRecord& e, double f);

/// The fraction of the length at which p (a point on the element) lies: a line by projection, an arc by
/// its angle from the start in the running direction, in [0, 1) for a full circle.
double FractionOf(const ElementRecord& e, Point p);

/// The piece of e from fraction `from` to fraction `to`; it runs backwards (an arc turned the other way)
/// when `to` < `from`. Fractions 0 and 1 give e's own end points exactly.
ElementRecord PieceBetween(const ElementRecord& e, double from, double to);

}  // namespace zantor
