// Line and arc blocks chosen by the controller's count, and the text lines of a 3B program.
#include "output/block_3b.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/angles.h"
#include "output/number_text.h"

namespace zantor {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// Count lengths tried on each side of the nominal travel. The count differs from the travel by less
// than half a micrometre at each rim it passes and by one at a start on the rim: three covers a full
// circle.
constexpr int64_t kCountSearch = 3;

// The count along the axis the end lies nearer to (in the other direction) ends nearest nearly always;
// the other axis is tried only when that count misses the target by more than this (um).
constexpr double kOtherAxisMiss = 0.5;

int32_t SignQuadrant(int64_t x, int64_t y) {
  if (x > 0) return y > 0 ? 1 : 4;
  return y > 0 ? 2 : 3;
}

/// Total variation of r cos(t) (along X) or r sin(t) (along Y) for t over [from, from + length].
double AxisTravel(CountAxis axis, double radius, double from, double length) {
  const auto coordinate = [&](double t) { return axis == CountAxis::X ? std::cos(t) : std::sin(t); };
  double travel = 0.0;
  double t = from;
  const double end = from + length;
  // The coordinate is monotonic between quarter turns, where its extremes lie.
  for (double turn = std::floor(from / kQuarterTurn) + 1.0; t < end; turn += 1.0) {
    const double stop = std::min(turn * kQuarterTurn, end);
    if (stop <= t) continue;
    travel += std::fabs(coordinate(stop) - coordinate(t));
    t = stop;
  }
  return radius * travel;
}

double DistanceSquared(MicroPoint a, Point b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return dx * dx + dy * dy;
}

struct Candidate {
  ArcChoice choice;
  double miss = 0.0;     // squared distance of the counted end from the target
  double offBy = 0.0;    // distance of J from the nominal travel
};

/// The best count along one axis: J near the nominal travel whose count ends nearest the target.
Candidate BestCountAlong(CountAxis axis, const Block3B& base, Point target, double travel) {
  Block3B block = base;
  block.axis = axis;
  const int64_t nominal = std::llround(travel);
  Candidate best;
  best.miss = INFINITY;
  for (int64_t j = std::max<int64_t>(0, nominal - kCountSearch); j <= nominal + kCountSearch; ++j) {
    block.j = j;
    const MicroPoint end = CountArc(block).end;
    const double miss = DistanceSquared(end, target);
    const double offBy = std::fabs(static_cast<double>(j) - travel);
    if (miss < best.miss || (miss == best.miss && offBy < best.offBy)) best = {{block, end}, miss, offBy};
  }
  return best;
}

/// Sweep from the start's to the target's angle on the counted circle, the turn nearest the nominal one.
double CountedSweep(MicroPoint start, Point target, bool counterClockwise, double nominal) {
  const double from = std::atan2(static_cast<double>(start.y), static_cast<double>(start.x));
  const double to = std::atan2(target.y, target.x);
  double sweep = NormalizeAngle(counterClockwise ? to - from : from - to);
  if (sweep - nominal > std::numbers::pi) sweep -= kTwoPi;
  if (nominal - sweep > std::numbers::pi) sweep += kTwoPi;
  return std::max(sweep, 0.0);
}

const char* AxisCode(CountAxis axis) { return axis == CountAxis::X ? "GX" : "GY"; }

std::string MoveCode(const Block3B& block) {
  const char digit = static_cast<char>('0' + block.quadrant);
  switch (block.move) {
    case BlockMove::Line: return std::string("L") + digit + ' ';
    case BlockMove::ArcCcw: return std::string("NR") + digit;
    case BlockMove::ArcCw: return std::string("SR") + digit;
  }
  return {};
}

std::string LengthField(int64_t micrometres) { return " B" + NumberText(static_cast<double>(micrometres), 7); }

}  // namespace

std::optional<Block3B> LineBlock(MicroPoint move) {
  if (move.x == 0 && move.y == 0) return std::nullopt;
  Block3B block;
  const int64_t dx = std::llabs(move.x);
  const int64_t dy = std::llabs(move.y);
  block.axis = dy > dx ? CountAxis::Y : CountAxis::X;
  block.j = std::max(dx, dy);
  if (move.x == 0 || move.y == 0) {
    block.quadrant = move.x > 0 ? 1 : move.y > 0 ? 2 : move.x < 0 ? 3 : 4;
  } else {
    block.x = dx;
    block.y = dy;
    block.quadrant = SignQuadrant(move.x, move.y);
  }
  return block;
}

int32_t ArcQuadrantDigit(MicroPoint start, bool counterClockwise) {
  if (start.x != 0 && start.y != 0) return SignQuadrant(start.x, start.y);
  // On an axis: the quadrant the arc runs into.
  static constexpr std::array<int32_t, 4> kCcw = {1, 2, 3, 4};  // from +X, +Y, -X, -Y
  static constexpr std::array<int32_t, 4> kCw = {4, 1, 2, 3};
  const int axis = start.x > 0 ? 0 : start.y > 0 ? 1 : start.x < 0 ? 2 : 3;
  return counterClockwise ? kCcw[axis] : kCw[axis];
}

std::optional<ArcChoice> ArcBlock(MicroPoint start, Point target, bool counterClockwise, double sweep) {
  if (start.x == 0 && start.y == 0) return std::nullopt;
  Block3B base;
  base.x = std::llabs(start.x);
  base.y = std::llabs(start.y);
  base.move = counterClockwise ? BlockMove::ArcCcw : BlockMove::ArcCw;
  base.quadrant = ArcQuadrantDigit(start, counterClockwise);

  const double radius = std::hypot(static_cast<double>(start.x), static_cast<double>(start.y));
  const double startAngle = std::atan2(static_cast<double>(start.y), static_cast<double>(start.x));
  const double length = CountedSweep(start, target, counterClockwise, sweep);
  const double from = counterClockwise ? startAngle : startAngle - length;

  const CountAxis preferred = std::fabs(target.y) <= std::fabs(target.x) ? CountAxis::Y : CountAxis::X;
  const CountAxis other = preferred == CountAxis::Y ? CountAxis::X : CountAxis::Y;
  Candidate best = BestCountAlong(preferred, base, target, AxisTravel(preferred, radius, from, length));
  if (best.miss > kOtherAxisMiss * kOtherAxisMiss) {
    const Candidate second = BestCountAlong(other, base, target, AxisTravel(other, radius, from, length));
    if (second.miss < best.miss) best = second;
  }
  if (best.choice.block.j == 0) return std::nullopt;
  return best.choice;
}

std::string BlockText(int32_t number, const Block3B& block) {
  return "N" + NumberText(number, 4, 0, true) + LengthField(block.x) + LengthField(block.y) + LengthField(block.j) +
         " " + AxisCode(block.axis) + " " + MoveCode(block);
}

std::string EndPointComment(Point endMillimetres) {
  return "  [" + NumberText(endMillimetres.x, 711, 4) + " " + NumberText(endMillimetres.y, 711, 4) + "]";
}

std::string TimesText(int32_t passNumber, int32_t pulseWidth, int32_t pulseInterval, int32_t powerTubes,
                      int32_t feed) {
  return "times:" + std::to_string(passNumber) + " " + std::to_string(pulseWidth) + " " +
         std::to_string(pulseInterval) + " " + std::to_string(powerTubes) + " " + std::to_string(feed);
}

}  // namespace zantor
