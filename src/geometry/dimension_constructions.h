// Dimension annotations: the row of the dimension table each kind of annotation writes, with its text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "geometry/primitives.h"

namespace zantor {

enum class DimensionKind : int32_t {
  EnteredValue = 0,  // two points and a typed value
  Radius = 1,
  Distance = 2,
  Horizontal = 3,
  Vertical = 4,
};

/// One dimension row: points 0 and 1 (and 2, the dimension line and text of the distance kinds), the
/// text shown and, for a radius, the circle's slot.
struct DimensionAnnotation {
  DimensionKind kind = DimensionKind::Distance;
  std::array<double, 4> x{};
  std::array<double, 4> y{};
  std::string text;
  int32_t entity = 0;
};

/// From `from` to the text at `textAt`, showing the value as "a%.3lf".
DimensionAnnotation EnteredValueDimension(Point from, Point textAt, double value);

/// The radius of the circle in `slot`: point 0 is the circle's point nearest the text at `textAt`
/// (the rightmost point when the text sits on the centre), the text "R%.3lf".
DimensionAnnotation RadiusDimension(const CircleTriple& circle, int32_t slot, Point textAt);

/// The distance of two points, or its x or y extent, as "%.3lf", with the dimension line and text at
/// `lineAt`.
DimensionAnnotation DistanceDimension(Point p1, Point p2, Point lineAt);
DimensionAnnotation HorizontalDimension(Point p1, Point p2, Point lineAt);
DimensionAnnotation VerticalDimension(Point p1, Point p2, Point lineAt);

}  // namespace zantor
