// The controller's count: the closed form against a micrometre-by-micrometre count written straight from
// the replay rules, on the documented examples and on random blocks of every axis, turn and quadrant.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "output/controller_count.h"

namespace zantor {
namespace {

Block3B Arc(int64_t x, int64_t y, int64_t j, CountAxis axis, BlockMove move, int32_t quadrant) {
  return {x, y, j, axis, move, quadrant};
}

// One step at a time, as the replay rules state it: the start correction near the rim, then J steps of
// 1 um with a change of quadrant after each step that ends within half a micrometre of the boundary.
CountedArc CountStepByStep(const Block3B& arc) {
  const MicroPoint s = ArcStartOffset(arc);
  const double r = std::sqrt(static_cast<double>(s.x * s.x + s.y * s.y));
  const bool ccw = arc.move == BlockMove::ArcCcw;
  const bool alongY = arc.axis == CountAxis::Y;
  int64_t c = alongY ? s.y : s.x;
  int z = arc.quadrant;
  const auto near = [](double v, double b, double tolerance) { return std::fabs(v - b) < tolerance; };
  const double cd = static_cast<double>(c);
  if (alongY && ccw && z == 1 && near(cd, r, 0.6)) z = 2;
  else if (alongY && ccw && z == 3 && near(cd, -r, 0.6)) z = 4;
  else if (!alongY && ccw && z == 2 && near(cd, -r, 0.6)) z = 3;
  else if (!alongY && ccw && z == 4 && near(cd, r, 0.6)) z = 1;
  else if (alongY && !ccw && z == 2 && near(cd, r, 0.6)) z = 1;
  else if (alongY && !ccw && z == 4 && near(cd, -r, 0.6)) z = 3;
  else if (!alongY && !ccw && z == 3 && near(cd, -r, 0.6)) z = 2;
  else if (!alongY && !ccw && z == 1 && near(cd, r, 0.6)) z = 4;

  for (int64_t n = 0; n < arc.j; ++n) {
    int step = 0;
    double boundary = 0;
    int next = 0;
    if (alongY && ccw) {
      if (z == 2 || z == 3) step = -1, boundary = z == 2 ? 0 : -r, next = z == 2 ? 3 : 4;
      else step = +1, boundary = z == 4 ? 0 : r, next = z == 4 ? 1 : 2;
    } else if (alongY) {
      if (z == 2 || z == 3) step = +1, boundary = z == 3 ? 0 : r, next = z == 3 ? 2 : 1;
      else step = -1, boundary = z == 1 ? 0 : -r, next = z == 1 ? 4 : 3;
    } else if (ccw) {
      if (z == 1 || z == 2) step = -1, boundary = z == 1 ? 0 : -r, next = z == 1 ? 2 : 3;
      else step = +1, boundary = z == 3 ? 0 : r, next = z == 3 ? 4 : 1;
    } else {
      if (z == 1 || z == 2) step = +1, boundary = z == 2 ? 0 : r, next = z == 2 ? 1 : 4;
      else step = -1, boundary = z == 4 ? 0 : -r, next = z == 4 ? 3 : 2;
    }
    c += step;
    if (near(static_cast<double>(c), boundary, 0.5)) z = next;
  }
  const double rest = r * r - static_cast<double>(c) * static_cast<double>(c);
  const auto other = static_cast<int64_t>(std::llround(std::sqrt(std::max(rest, 0.0))));
  if (alongY) return {{z == 1 || z == 4 ? other : -other, c}, z};
  return {{c, z <= 2 ? other : -other}, z};
}

void ExpectSameCount(const Block3B& arc) {
  const CountedArc closed = CountArc(arc);
  const CountedArc stepped = CountStepByStep(arc);
  EXPECT_EQ(closed.end, stepped.end) << "x " << arc.x << " y " << arc.y << " J " << arc.j << " axis "
                                     << int(arc.axis) << " move " << int(arc.move) << " q " << arc.quadrant
                                     << ": closed (" << closed.end.x << ", " << closed.end.y << ") stepped ("
                                     << stepped.end.x << ", " << stepped.end.y << ")";
  EXPECT_EQ(closed.quadrant, stepped.quadrant);
}

TEST(ControllerCountTest, FullCircleFromTheRightmostPointEndsWhereItStarted) {
  const CountedArc counted = CountArc(Arc(5000, 0, 20000, CountAxis::Y, BlockMove::ArcCcw, 1));
  EXPECT_EQ(counted.end, (MicroPoint{5000, 0}));
  EXPECT_EQ(counted.quadrant, 1);
}

TEST(ControllerCountTest, QuarterArcCountedUpToTheTop) {
  // From (0, 0) with the centre at (-5, 0): 5 mm up reaches the top, (-5, 5).
  const MicroPoint move = CountMove(Arc(5000, 0, 5000, CountAxis::Y, BlockMove::ArcCcw, 1));
  EXPECT_EQ(move, (MicroPoint{-5000, 5000}));
}

TEST(ControllerCountTest, StartJustShortOfTheRimCountsAsPastIt) {
  // (1, 1000) lies 0.0005 um below the rim of its circle; counting up along Y would never reach it.
  const CountedArc counted = CountArc(Arc(1, 1000, 10, CountAxis::Y, BlockMove::ArcCcw, 1));
  EXPECT_EQ(counted.quadrant, 2);
  EXPECT_EQ(counted.end.y, 990);
  EXPECT_LT(counted.end.x, 0);
}

TEST(ControllerCountTest, DigitThatDoesNotFitTheStartRunsOnPastTheCircle) {
  // Counterclockwise from the top with digit 1 along X would need the rim at +X first; the count keeps
  // going and the other coordinate stays 0 beyond the radius.
  const CountedArc counted = CountArc(Arc(0, 1000, 3000, CountAxis::X, BlockMove::ArcCcw, 4));
  EXPECT_EQ(counted.end, CountStepByStep(Arc(0, 1000, 3000, CountAxis::X, BlockMove::ArcCcw, 4)).end);
}

TEST(ControllerCountTest, LineBlocksMoveByTheirComponents) {
  EXPECT_EQ(CountLine({3000, 4000, 4000, CountAxis::Y, BlockMove::Line, 3}), (MicroPoint{-3000, -4000}));
  EXPECT_EQ(CountLine({0, 0, 2000, CountAxis::X, BlockMove::Line, 1}), (MicroPoint{2000, 0}));
  EXPECT_EQ(CountLine({0, 0, 2000, CountAxis::Y, BlockMove::Line, 4}), (MicroPoint{0, -2000}));
  EXPECT_EQ(CountLine({2, 1, 2000, CountAxis::X, BlockMove::Line, 2}), (MicroPoint{-2000, 1000}));
  EXPECT_EQ(CountLine({7, 0, 7, CountAxis::Y, BlockMove::Line, 1}), (MicroPoint{0, 7}));  // no denominator
}

TEST(ControllerCountTest, ClosedFormMatchesTheStepByStepCountOnRandomBlocks) {
  std::mt19937_64 random(20240607);
  std::uniform_int_distribution<int> quadrant(1, 4);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int n = 0; n < 4000; ++n) {
    Block3B arc;
    const int64_t scale = int64_t{1} << (n % 12);  // radii from a few micrometres to a few millimetres
    std::uniform_int_distribution<int64_t> offset(0, 4 * scale);
    arc.x = offset(random);
    arc.y = offset(random);
    if (n % 7 == 0) arc.x = 0;                     // starts on an axis
    if (n % 11 == 0) arc.y = 1;                    // and just off one
    if (arc.x == 0 && arc.y == 0) arc.y = 3;
    const auto radius = static_cast<int64_t>(std::hypot(double(arc.x), double(arc.y))) + 1;
    arc.j = std::uniform_int_distribution<int64_t>(0, 9 * radius)(random);  // up to two turns and more
    arc.axis = coin(random) ? CountAxis::X : CountAxis::Y;
    arc.move = coin(random) ? BlockMove::ArcCcw : BlockMove::ArcCw;
    arc.quadrant = quadrant(random);
    ExpectSameCount(arc);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace zantor
