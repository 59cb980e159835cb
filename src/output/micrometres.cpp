// Rounding of millimetres to whole micrometres.
#include "output/micrometres.h"

#include <algorithm>
#include <cmath>

namespace zantor {
namespace {

// A product mm * 1000 this close to a half counts as the half: typed decimals such as 1.0005 are
// stored a few ulps below it, and must still round up as the operator reads them.
constexpr double kHalfSlackMicrometres = 1e-6;

// Far beyond any drawing (the largest coordinate is 10 m); keeps the conversion to an integer defined.
constexpr double kLargestMicrometres = 1e15;

}  // namespace

int64_t RoundToMicrometres(double millimetres) {
  if (!std::isfinite(millimetres)) return 0;
  const double micrometres = std::min(std::fabs(millimetres) * 1000.0, kLargestMicrometres);
  double whole = std::floor(micrometres);
  if (micrometres - whole >= 0.5 - kHalfSlackMicrometres) whole += 1.0;
  const auto magnitude = static_cast<int64_t>(whole);
  return millimetres < 0 ? -magnitude : magnitude;
}

}  // namespace zantor
