// Direction angles in radians, counter-clockwise from +x, held in [0, 2*pi).
#pragma once

#include <numbers>

#include "model/point.h"

namespace zantor {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Direction of the vector from `from` to `to` in [0, 2*pi); 0 when the points are closer than 1e-4.
double Angle(Point from, Point to);

/// The angle taken into [0, 2*pi).
double NormalizeAngle(double angle);

}  // namespace zantor
