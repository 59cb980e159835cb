// Builders of lines and arcs for the geometry kernel tests, with angles in degrees.
#pragma once

#include <cmath>
#include <numbers>

#include "geometry/primitives.h"
#include "model/entity.h"

namespace zantor::test {

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

/// The point at `degrees` on the circle (centre, r).
inline Point OnCircle(Point centre, double r, double degrees) {
  return {centre.x + r * std::cos(Radians(degrees)), centre.y + r * std::sin(Radians(degrees))};
}

/// An arc of the given kind from the point at startDegrees to the point at endDegrees.
inline ElementRecord ArcElement(EntityKind kind, Point centre, double r, double startDegrees, double endDegrees) {
  const Point s = OnCircle(centre, r, startDegrees);
  const Point e = OnCircle(centre, r, endDegrees);
  return {kind, {centre.x, centre.y, r, s.x, s.y, e.x, e.y}};
}

/// A full circle as the store makes it: start and end at (cx - r, cy), counter-clockwise.
inline ElementRecord CircleElement(Point centre, double r) {
  return {EntityKind::ArcCcw, {centre.x, centre.y, r, centre.x - r, centre.y, centre.x - r, centre.y}};
}

}  // namespace zantor::test
