// Programs written from the counted wire position, replayed as a controller counts them: every block
// ends within a micrometre of where the drawing puts its end, and a closed path ends exactly on its
// threading point. Arcs and circles start on each axis, in each quadrant and just off an axis, run both
// ways, with radii from 0.05 to 500 mm; a random chain of a few thousand lines and arcs follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/primitives.h"
#include "output/program_3b.h"
#include "replay_3b.h"

namespace zantor {
namespace {

constexpr double kPi = std::numbers::pi;

ElementRecord ArcElement(Point centre, double radius, double startAngle, double sweep, bool ccw) {
  const double endAngle = startAngle + (ccw ? sweep : -sweep);
  const Point start = centre + radius * Point{std::cos(startAngle), std::sin(startAngle)};
  const Point end = sweep >= 2 * kPi ? start : centre + radius * Point{std::cos(endAngle), std::sin(endAngle)};
  return {ccw ? EntityKind::ArcCcw : EntityKind::ArcCw, {centre.x, centre.y, radius, start.x, start.y, end.x, end.y}};
}

double MissMicrometres(MicroPoint counted, Point intendedMm) {
  return Distance(ToMicroDoubles(counted), intendedMm * 1000.0);
}

/// True when some count of an arc about `centre` (whole um) from a whole micrometre within 1 um of
/// `start` could end on a whole micrometre within 1 um of `end`: the end must lie, rounded, on the circle
/// through the start, along one of the counting axes.
bool SomeCountEndsWithinOneMicrometre(Point startUm, Point endUm, MicroPoint centre) {
  const auto near = [](Point p) {
    std::vector<MicroPoint> points;
    for (int64_t y = std::llround(p.y) - 1; y <= std::llround(p.y) + 1; ++y)
      for (int64_t x = std::llround(p.x) - 1; x <= std::llround(p.x) + 1; ++x)
        if (Distance(Point{double(x), double(y)}, p) <= 1.0) points.push_back({x, y});
    return points;
  };
  for (const MicroPoint s : near(startUm)) {
    const MicroPoint a = s - centre;
    const double r2 = double(a.x) * double(a.x) + double(a.y) * double(a.y);
    for (const MicroPoint e : near(endUm)) {
      const MicroPoint b = e - centre;
      const auto onCircle = [&](int64_t counted, int64_t other) {
        return std::llround(std::sqrt(std::max(0.0, r2 - double(counted) * double(counted)))) == std::llabs(other);
      };
      if (onCircle(b.x, b.y) || onCircle(b.y, b.x)) return true;
    }
  }
  return false;
}

/// Writes threading point -> first start, the elements, -> threading point, and replays the program.
/// Every element's last block ends within 1 um of its end (for an arc: unless no count on a circle about
/// its rounded centre can), any step before it within 1 um of its start (an element too short for a
/// block leaves the wire within 1 um of its end), and the wire comes back exactly to the threading point.
void ExpectClosedPathReplays(const std::vector<ElementRecord>& elements, Point threading) {
  SystemSettings settings;
  const MicroPoint origin = RoundToMicrometres(threading);
  Program3B program(origin, settings);
  struct Written {
    size_t blocksAfter;
    ElementRecord move;
  };
  std::vector<Written> written;
  const auto record = [&](const ElementRecord& move) { written.push_back({static_cast<size_t>(program.BlocksWritten()), move}); };
  program.LineTo(elements.front().Start());
  record(LineElement(threading, elements.front().Start()));
  for (const ElementRecord& e : elements) {
    program.Element(e);
    record(e);
  }
  program.LineTo(threading);
  record(LineElement(elements.back().End(), threading));

  const std::vector<MicroPoint> ends = test::ReplayProgram(program.Text(), origin);
  ASSERT_EQ(ends.size(), written.back().blocksAfter);
  size_t block = 0;
  for (size_t i = 0; i < written.size(); ++i) {
    const ElementRecord& move = written[i].move;
    for (; block + 1 < written[i].blocksAfter; ++block)
      EXPECT_LE(MissMicrometres(ends[block], move.Start()), 1.0) << "step block " << block + 1 << " of move " << i;
    const MicroPoint wire = block < written[i].blocksAfter ? ends[block++] : block > 0 ? ends[block - 1] : origin;
    const double miss = MissMicrometres(wire, move.End());
    // On a circle about the rounded centre no count may come that near; then it is the best there is.
    const bool unreachable = IsArc(move.kind) && !SomeCountEndsWithinOneMicrometre(
                                                     move.Start() * 1000.0, move.End() * 1000.0,
                                                     RoundToMicrometres(move.Centre()));
    EXPECT_TRUE(miss <= 1.0 || (unreachable && miss < 2.0)) << "move " << i << " ends at block " << block
                                                            << " " << miss << " um from its end";
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << program.Text().substr(0, 4000);
      return;
    }
  }
  EXPECT_EQ(ends.back(), origin);
}

struct ArcFamily {
  const char* name;
  double startAngle;  // radians
};

// Starts on the axes, inside each quadrant, and a micrometre-scale angle off each axis.
const ArcFamily kStarts[] = {
    {"PlusX", 0},           {"PlusY", kPi / 2},       {"MinusX", kPi},          {"MinusY", 3 * kPi / 2},
    {"Q1", 0.61},           {"Q2", kPi / 2 + 0.93},   {"Q3", kPi + 0.27},       {"Q4", 3 * kPi / 2 + 1.17},
    {"OffPlusXUp", 2e-6},   {"OffPlusXDown", -2e-6},  {"OffPlusY", kPi / 2 + 3e-6},
    {"OffMinusX", kPi - 3e-6}, {"OffMinusY", 3 * kPi / 2 - 1e-5},
};

const double kRadii[] = {0.05, 0.137, 1.0, 7.3, 25.4, 123.4567, 500.0};
const double kSweeps[] = {2 * kPi, kPi / 2, 0.3, kPi, 4.9, 2 * kPi - 0.05};

TEST(CountReplayTest, ArcsAndCirclesOfEveryStartDirectionAndSize) {
  const Point centre{3.2107, -1.9533};
  for (const ArcFamily& family : kStarts)
    for (const double radius : kRadii)
      for (const double sweep : kSweeps)
        for (const bool ccw : {true, false}) {
          SCOPED_TRACE(testing::Message() << family.name << " r " << radius << " sweep " << sweep << (ccw ? " ccw" : " cw"));
          ExpectClosedPathReplays({ArcElement(centre, radius, family.startAngle, sweep, ccw)}, centre + Point{0.5, 0.25});
          if (HasFailure()) return;
        }
}

TEST(CountReplayTest, CentresOnWholeMicrometresGiveExactEnds) {
  for (const ArcFamily& family : kStarts)
    for (const bool ccw : {true, false}) {
      const ElementRecord arc = ArcElement({10, -20}, 5, family.startAngle, kPi / 2, ccw);
      ExpectClosedPathReplays({arc}, {0, 0});
    }
}

/// A chain that starts at p: random lines and arcs joined end to start; of the arcs, the share
/// `tangentShare` continues the direction of the element before it.
std::vector<ElementRecord> RandomChain(std::mt19937_64& random, Point p, int count, double lineShare,
                                       double tangentShare) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<ElementRecord> chain;
  double heading = 0.0;
  for (int n = 0; n < count; ++n) {
    if (unit(random) < lineShare) {
      const double length = 0.002 + 40.0 * std::pow(unit(random), 3.0);
      heading = 2 * kPi * unit(random);
      const Point end = p + length * Point{std::cos(heading), std::sin(heading)};
      chain.push_back(LineElement(p, end));
      p = end;
      continue;
    }
    const bool ccw = unit(random) < 0.5;
    const double radius = 0.05 * std::pow(10000.0, unit(random));  // 0.05 .. 500 mm
    const double normal = unit(random) < tangentShare ? heading + (ccw ? kPi / 2 : -kPi / 2) : 2 * kPi * unit(random);
    const Point centre = p + radius * Point{std::cos(normal), std::sin(normal)};
    const double startAngle = normal + kPi;
    const double sweep = unit(random) < 0.05 ? 2 * kPi : 0.001 + (2 * kPi - 0.002) * unit(random);
    const ElementRecord arc = ArcElement(centre, radius, startAngle, sweep, ccw);
    chain.push_back({arc.kind, {arc.geom[0], arc.geom[1], arc.geom[2], p.x, p.y, arc.geom[5], arc.geom[6]}});
    if (sweep >= 2 * kPi) chain.back().geom[kXe] = p.x, chain.back().geom[kYe] = p.y;
    p = chain.back().End();
    heading = startAngle + (ccw ? sweep + kPi / 2 : -sweep - kPi / 2);
  }
  return chain;
}

TEST(CountReplayTest, RandomChainOfLinesAndArcs) {
  std::mt19937_64 random(7);
  ExpectClosedPathReplays(RandomChain(random, {12.3456, -7.8912}, 4000, 0.35, 0.7), {0.1234, 0.5678});
}

TEST(CountReplayTest, LongChainOfTangentArcsDoesNotDrift) {
  // Each arc is counted on the circle through the wire's counted position; the radius error that one
  // arc's count leaves must not pile up along thousands of arcs.
  std::mt19937_64 random(11);
  ExpectClosedPathReplays(RandomChain(random, {-3.0001, 2.0004}, 3000, 0.0, 1.0), {0, 0});
}

}  // namespace
}  // namespace zantor
