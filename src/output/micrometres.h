// Whole micrometres: the unit a 3B program and its controller count in. Drawing coordinates are
// millimetres held as doubles; they meet the integer world only through RoundToMicrometres.
#pragma once

#include <cstdint>

#include "model/point.h"

namespace zantor {

/// A position or a displacement in whole micrometres.
struct MicroPoint {
  int64_t x = 0;
  int64_t y = 0;

  friend constexpr MicroPoint operator+(MicroPoint a, MicroPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr MicroPoint operator-(MicroPoint a, MicroPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(MicroPoint a, MicroPoint b) = default;
};

/// Millimetres to the nearest whole micrometre, a decimal half (1.0005 mm) away from zero even where
/// the double lies a hair below it.
int64_t RoundToMicrometres(double millimetres);

inline MicroPoint RoundToMicrometres(Point p) { return {RoundToMicrometres(p.x), RoundToMicrometres(p.y)}; }

/// The micrometre point in millimetres.
constexpr Point ToMillimetres(MicroPoint p) { return {static_cast<double>(p.x) / 1000.0, static_cast<double>(p.y) / 1000.0}; }

/// The micrometre point as a double-precision micrometre point (for distances to unrounded targets).
constexpr Point ToMicroDoubles(MicroPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace zantor
