// The controller's count of line and arc blocks, in whole micrometres and in closed form: an arc's
// count runs quadrant by quadrant, each a stretch of whole micrometres between the axis and the rim.
#include "output/controller_count.h"

#include <cmath>

namespace zantor {
namespace {

enum class Boundary : uint8_t { Axis, PositiveRim, NegativeRim };

// How the counted coordinate runs in one quadrant: its step, the boundary that ends the quadrant and
// the quadrant after it.
struct QuadrantRun {
  int8_t step;
  Boundary boundary;
  int8_t next;
};

// [axis X, Y][counter-clockwise, clockwise][quadrant 1..4]
constexpr QuadrantRun kRuns[2][2][4] = {
    {// counting along X
     {{-1, Boundary::Axis, 2}, {-1, Boundary::NegativeRim, 3}, {+1, Boundary::Axis, 4}, {+1, Boundary::PositiveRim, 1}},
     {{+1, Boundary::PositiveRim, 4}, {+1, Boundary::Axis, 1}, {-1, Boundary::NegativeRim, 2}, {-1, Boundary::Axis, 3}}},
    {// counting along Y
     {{+1, Boundary::PositiveRim, 2}, {-1, Boundary::Axis, 3}, {-1, Boundary::NegativeRim, 4}, {+1, Boundary::Axis, 1}},
     {{-1, Boundary::Axis, 4}, {+1, Boundary::PositiveRim, 1}, {+1, Boundary::Axis, 2}, {-1, Boundary::NegativeRim, 3}}},
};

// A start this close to the rim its quadrant runs towards is taken as already past it (mm 0.0006).
constexpr double kRimStartSlack = 0.6;

int32_t NormalQuadrant(int32_t q) { return ((q - 1) % 4 + 4) % 4 + 1; }

const QuadrantRun& RunOf(CountAxis axis, BlockMove move, int32_t quadrant) {
  return kRuns[axis == CountAxis::Y][move == BlockMove::ArcCw][quadrant - 1];
}

/// The whole number nearest to sqrt(n) (no exact halves exist for whole n).
int64_t RoundedSqrt(int64_t n) {
  if (n <= 0) return 0;
  auto m = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
  while (m * m > n) --m;
  while ((m + 1) * (m + 1) <= n) ++m;
  return n > m * m + m ? m + 1 : m;  // (m + 1/2)^2 = m^2 + m + 1/4
}

int64_t BoundaryValue(Boundary boundary, int64_t rim) {
  return boundary == Boundary::Axis ? 0 : boundary == Boundary::PositiveRim ? rim : -rim;
}

/// n * num / den rounded half away from zero; 0 when den is 0.
int64_t ScaledRatio(int64_t n, int64_t num, int64_t den) {
  if (den == 0) return 0;
  const long double exact = static_cast<long double>(n) * num / den;
  return static_cast<int64_t>(exact < 0 ? exact - 0.5L : exact + 0.5L);
}

}  // namespace

MicroPoint SignedByQuadrant(int64_t x, int64_t y, int32_t quadrant) {
  switch (NormalQuadrant(quadrant)) {
    case 1: return {x, y};
    case 2: return {-x, y};
    case 3: return {-x, -y};
    default: return {x, -y};
  }
}

CountedArc CountArc(const Block3B& arc) {
  const MicroPoint start = ArcStartOffset(arc);
  const int64_t radiusSquared = start.x * start.x + start.y * start.y;
  const int64_t rim = RoundedSqrt(radiusSquared);  // the whole micrometre within half of the radius
  const bool alongY = arc.axis == CountAxis::Y;
  int64_t counted = alongY ? start.y : start.x;
  int32_t quadrant = NormalQuadrant(arc.quadrant);

  // A start on (or just short of) the rim its quadrant runs towards belongs to the next quadrant.
  const QuadrantRun& first = RunOf(arc.axis, arc.move, quadrant);
  if (first.boundary != Boundary::Axis) {
    const double radius = std::sqrt(static_cast<double>(radiusSquared));
    const double rimCoordinate = first.boundary == Boundary::PositiveRim ? radius : -radius;
    if (std::fabs(static_cast<double>(counted) - rimCoordinate) < kRimStartSlack) quadrant = first.next;
  }

  int64_t remaining = arc.j > 0 ? arc.j : 0;
  while (remaining > 0) {
    const QuadrantRun& run = RunOf(arc.axis, arc.move, quadrant);
    const int64_t boundary = BoundaryValue(run.boundary, rim);
    const int64_t toBoundary = (boundary - counted) * run.step;
    if (toBoundary < 1 || toBoundary > remaining) {  // stops inside the quadrant, or never meets its end
      counted += run.step * remaining;
      break;
    }
    counted = boundary;
    remaining -= toBoundary;
    quadrant = run.next;
    if (rim > 0) remaining %= 4 * rim;  // from a boundary every quadrant is one rim long
  }

  const int64_t other = RoundedSqrt(radiusSquared - counted * counted);
  if (alongY) return {{quadrant == 1 || quadrant == 4 ? other : -other, counted}, quadrant};
  return {{counted, quadrant <= 2 ? other : -other}, quadrant};
}

MicroPoint CountLine(const Block3B& line) {
  int64_t dx = 0;
  int64_t dy = 0;
  if (line.x == 0 && line.y == 0) {
    (line.axis == CountAxis::X ? dx : dy) = line.j;
  } else if (line.axis == CountAxis::Y) {
    dy = line.j;
    dx = ScaledRatio(line.j, line.x, line.y);
  } else {
    dx = line.j;
    dy = ScaledRatio(line.j, line.y, line.x);
  }
  return SignedByQuadrant(dx, dy, line.quadrant);
}

MicroPoint CountMove(const Block3B& block) {
  if (block.move == BlockMove::Line) return CountLine(block);
  return CountArc(block).end - ArcStartOffset(block);
}

}  // namespace zantor
