// Point-on-entity slack on segments and arcs (including arcs across 0 degrees), lengths and boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"
#include "geometry_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::ArcElement;
using test::CircleElement;
using test::OnCircle;
using test::Radians;
// Shorthand for the angles built throughout this file.
constexpr double kPi = std::numbers::pi;

struct SegmentCase {
  const char* name;
  Point p;
  bool on;
};

// Slack is measured on the sum of the two partial lengths against the segment's length. A point d
// past the end adds 2d: d = 2·quarterSlack·0.8 gives an excess of 0.8·slack, which is accepted,
// and 1.2·slack is rejected.
TEST(PointOnEntityTest, SegmentSlackIsOnThePartialLengths) {
  const ElementRecord segment = LineElement({0, 0}, {100, 0});
  const double quarterSlack = kPointOnSegmentSlack / 4;
  // Sideways offset at the middle whose partial lengths exceed the segment by `excess`.
  auto sideways = [](double excess) { return std::sqrt(std::pow(50 + excess / 2, 2) - 2500); };
  // Accepting an excess of 0.004 sideways and rejecting 0.006 places the segment slack between
  // those two values.
  const SegmentCase cases[] = {
      {"middle", {50, 0}, true},
      {"start", {0, 0}, true},
      {"past the end, excess slack * 0.8", {100 + 2 * quarterSlack * 0.8, 0}, true},
      {"past the end, excess slack * 1.2", {100 + 2 * quarterSlack * 1.2, 0}, false},
      {"0.004 excess sideways (0.316 mm off)", {50, sideways(0.004)}, true},
      {"0.006 excess sideways", {50, sideways(0.006)}, false},
      {"on the extension", {150, 0}, false},
      {"before the start", {-1, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PointOnEntity(segment, c.p), c.on) << c.name;
}

// Start and end angles are in degrees; the test point is given by its angle in radians and its
// distance from the centre.
struct ArcCase {
  const char* name;
  EntityKind kind;
  double startDegrees, endDegrees;
  double pointRadians;
  double pointRadius;
  bool on;
};

// The ccw arc 350..10 holds 0 and 355, while the cw arc 350..10 runs the long way and holds 180.
// kAngleSlack is allowed past both ends: half of it is accepted and twice it is rejected. The
// radial band is relative, so a point at r·(1 + band/2) passes.
TEST(PointOnEntityTest, ArcSweepRadialBandAndSlackAtBothEnds) {
  constexpr double r = 10;
  const double halfSlack = kAngleSlack / 2;
  const double twiceSlack = kAngleSlack * 2;
  const ArcCase cases[] = {
      {"ccw 350..10 accepts 0", EntityKind::ArcCcw, 350, 10, 0, r, true},
      {"ccw 350..10 accepts 355", EntityKind::ArcCcw, 350, 10, Radians(355), r, true},
      {"ccw 350..10 rejects 180", EntityKind::ArcCcw, 350, 10, kPi, r, false},
      {"cw 350..10 accepts 180", EntityKind::ArcCw, 350, 10, kPi, r, true},
      {"cw 350..10 rejects 0", EntityKind::ArcCw, 350, 10, 0, r, false},
      {"ccw 350..10 just past its end", EntityKind::ArcCcw, 350, 10, Radians(10) + halfSlack, r, true},
      {"ccw 350..10 beyond the slack", EntityKind::ArcCcw, 350, 10, Radians(10) + twiceSlack, r, false},
      {"ccw 0..90 just before its start", EntityKind::ArcCcw, 0, 90, -halfSlack, r, true},
      {"ccw 0..90 beyond the slack before", EntityKind::ArcCcw, 0, 90, -twiceSlack, r, false},
      {"ccw 0..90 just past its end", EntityKind::ArcCcw, 0, 90, Radians(90) + halfSlack, r, true},
      {"cw 90..0 just past its end", EntityKind::ArcCw, 90, 0, -halfSlack, r, true},
      {"cw 90..0 just before its start", EntityKind::ArcCw, 90, 0, Radians(90) + halfSlack, r, true},
      {"cw 90..0 beyond the slack", EntityKind::ArcCw, 90, 0, -twiceSlack, r, false},
      {"ccw 270..360 at 0", EntityKind::ArcCcw, 270, 360, 0, r, true},
      {"ccw 270..360 just past 0", EntityKind::ArcCcw, 270, 360, halfSlack, r, true},
      {"inside the radial band", EntityKind::ArcCcw, 350, 10, 0, r * (1 + kArcRadialBand / 2), true},
      {"outside the radial band", EntityKind::ArcCcw, 350, 10, 0, r * (1 + kArcRadialBand * 2), false},
      {"inside the circle", EntityKind::ArcCcw, 350, 10, 0, r / 2, false},
  };
  // The centre is off the origin, so the angles must be taken relative to it.
  const Point centre{3, -2};
  for (const auto& c : cases) {
    const ElementRecord arc = ArcElement(c.kind, centre, r, c.startDegrees, c.endDegrees);
    const Point p{centre.x + c.pointRadius * std::cos(c.pointRadians), centre.y + c.pointRadius * std::sin(c.pointRadians)};
    EXPECT_EQ(PointOnEntity(arc, p), c.on) << c.name;
  }
}

// Checks 48 points, one every 7.5 degrees; the centre is rejected because it is off the circle.
TEST(PointOnEntityTest, FullCircleAcceptsEveryPointOnIt) {
  const ElementRecord circle = CircleElement({0, 0}, 4);
  for (double degrees = 0; degrees < 360; degrees += 7.5)
    EXPECT_TRUE(PointOnEntity(circle, OnCircle({0, 0}, 4, degrees))) << degrees;
  EXPECT_FALSE(PointOnEntity(circle, {0, 0}));
}

class SlotMeasuresTest : public ::testing::Test, public test::DocFixture {};

// A valid slot gives the same answers as the element itself. A copy placed in kHighestSlot, slot
// -1 and the empty slot + 1 all give false or a length of 0.
TEST_F(SlotMeasuresTest, SlotsOutsideTheKernelRangeGiveNo) {
  const int32_t slot = AddLine(*doc, 0, 0, 10, 0);
  EXPECT_TRUE(PointOnEntity(*doc, {5, 0}, slot));
  EXPECT_DOUBLE_EQ(EntityLength(*doc, slot), 10.0);
  doc->entities[kHighestSlot] = doc->entities[slot];
  EXPECT_FALSE(PointOnEntity(*doc, {5, 0}, kHighestSlot));
  EXPECT_EQ(EntityLength(*doc, kHighestSlot), 0.0);
  EXPECT_FALSE(PointOnEntity(*doc, {5, 0}, -1));
  EXPECT_EQ(EntityLength(*doc, slot + 1), 0.0);
}

struct LengthCase {
  const char* name;
  ElementRecord e;
  double length;
};

// The kind decides the sweep: ccw 90→0 runs the long way, 3π/2. Arcs across 0 sweep 20 degrees at
// radius 2, so their length is 2·Radians(20). An empty record has length 0.
TEST(EntityLengthTest, SegmentsArcsAndFullCircles) {
  const LengthCase cases[] = {
      {"3-4-5 segment", LineElement({1, 1}, {4, 5}), 5.0},
      {"full circle of radius 1", CircleElement({2, 2}, 1), 2 * kPi},
      {"clockwise quarter from 90 to 0", ArcElement(EntityKind::ArcCw, {0, 0}, 1, 90, 0), kPi / 2},
      {"counter-clockwise from 90 to 0", ArcElement(EntityKind::ArcCcw, {0, 0}, 1, 90, 0), 3 * kPi / 2},
      {"counter-clockwise across 0", ArcElement(EntityKind::ArcCcw, {0, 0}, 2, 350, 10), 2 * Radians(20)},
      {"clockwise across 0", ArcElement(EntityKind::ArcCw, {0, 0}, 2, 10, 350), 2 * Radians(20)},
      {"empty", ElementRecord{}, 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(EntityLength(c.e), c.length, 1e-9) << c.name;
}

struct BoxCase {
  const char* name;
  ElementRecord e;
  Box box;
};

// Arc boxes come from the end points plus samples along the sweep. The quarter arcs are exact
// because their extremes are their ends.
TEST(EntityBoxTest, EndPointsAndNineArcSamples) {
  // The clockwise samples from 0 fall every 33.75 degrees; the ones nearest 180 and 270 are 191.25
  // and 258.75, each 11.25 short.
  const double sample = 10 * std::cos(Radians(11.25));  // the sample nearest 180 and 270 degrees
  const BoxCase cases[] = {
      {"segment", LineElement({1, 5}, {-2, 3}), {-2, 3, 1, 5}},
      {"quarter arc", ArcElement(EntityKind::ArcCcw, {0, 0}, 10, 0, 90), {0, 0, 10, 10}},
      {"same quarter clockwise", ArcElement(EntityKind::ArcCw, {0, 0}, 10, 90, 0), {0, 0, 10, 10}},
      {"full circle", CircleElement({1, 1}, 10), {-9, -9, 11, 11}},
      // Clockwise from 0 to 90 sweeps 270 degrees in steps of 33.75: no sample at 180 or 270.
      {"three-quarter arc falls short", ArcElement(EntityKind::ArcCw, {0, 0}, 10, 0, 90), {-sample, -sample, 10, 10}},
  };
  // Each edge of the box is compared on its own so that a failure names it.
  for (const auto& c : cases) {
    const Box b = EntityBox(c.e);
    EXPECT_NEAR(b.xmin, c.box.xmin, 1e-9) << c.name;
    EXPECT_NEAR(b.ymin, c.box.ymin, 1e-9) << c.name;
    EXPECT_NEAR(b.xmax, c.box.xmax, 1e-9) << c.name;
    EXPECT_NEAR(b.ymax, c.box.ymax, 1e-9) << c.name;
  }
}

// The slack box must hold points that pass only by the slack: 0.49·slack past the end adds an
// excess of 0.98·slack, and the arc point sits at 0.99 of the radial band.
TEST(SlackBoxTest, HoldsThePointsAcceptedAtTheEdgeOfTheSlack) {
  const ElementRecord segment = LineElement({0, 0}, {100, 0});
  const Point pastEnd{100 + kPointOnSegmentSlack * 0.49, 0};
  ASSERT_TRUE(PointOnEntity(segment, pastEnd));
  EXPECT_TRUE(SlackBox(segment).StrictlyContains(pastEnd));

  const ElementRecord arc = ArcElement(EntityKind::ArcCcw, {0, 0}, 1000, 350, 10);
  const Point outward{1000 * (1 + kArcRadialBand * 0.99), 0};
  ASSERT_TRUE(PointOnEntity(arc, outward));
  EXPECT_TRUE(SlackBox(arc).StrictlyContains(outward));
}

}  // namespace
}  // namespace zantor

namespace zantor {
namespace {

// One closed chain and its expected signed area.
struct AreaCase {
  const char* name;
  std::vector<ElementRecord> chain;
  double area;
};

// Closed chains and their areas, positive counter-clockwise; every case is also run backwards.
TEST(SignedAreaTest, ClosedChainsOfLinesAndArcs) {
  using test::ArcElement;
  using test::CircleElement;
  // The bite is the clockwise arc about (2, 2) from (2, 1) to (1, 2), which takes away a quarter
  // of a unit circle: 4 − π/4.
  const AreaCase cases[] = {
      {"square", {LineElement({0, 0}, {2, 0}), LineElement({2, 0}, {2, 2}), LineElement({2, 2}, {0, 2}),
                  LineElement({0, 2}, {0, 0})}, 4.0},
      {"full circle", {CircleElement({3, 4}, 2)}, std::numbers::pi * 4},
      {"half disc above its diameter", {LineElement({-1, 0}, {1, 0}), ArcElement(EntityKind::ArcCcw, {0, 0}, 1, 0, 180)},
       std::numbers::pi / 2},
      {"square less a bite of a quarter circle at a corner",
       {LineElement({0, 0}, {2, 0}), LineElement({2, 0}, {2, 1}), ArcElement(EntityKind::ArcCw, {2, 2}, 1, 270, 180),
        LineElement({1, 2}, {0, 2}), LineElement({0, 2}, {0, 0})},
       4.0 - std::numbers::pi / 4},
  };
  // Running a chain backwards must negate its area.
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(SignedArea(c.chain), c.area, 1e-12);
    std::vector<ElementRecord> backwards;
    // Reverses the order of elements, swaps each element's ends and flips each arc's direction, so
    // the same path is traced the other way.
    for (auto e = c.chain.rbegin(); e != c.chain.rend(); ++e) {
      ElementRecord r = *e;
      std::swap(r.geom[kXs], r.geom[kXe]);
      std::swap(r.geom[kYs], r.geom[kYe]);
      if (IsArc(r.kind)) r.kind = r.kind == EntityKind::ArcCcw ? EntityKind::ArcCw : EntityKind::ArcCcw;
      backwards.push_back(r);
    }
    EXPECT_NEAR(SignedArea(backwards), -c.area, 1e-12);
  }
}

}  // namespace
}  // namespace zantor
