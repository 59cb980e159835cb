// Rotation, reflection and translation of points and entities; reversal and the minor-arc direction.
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/entity_transforms.h"
#include "geometry/reversal.h"
#include "geometry_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::ArcElement;
using test::CircleElement;
using test::Radians;
constexpr double kPi = std::numbers::pi;

// The tolerance is tight because every expected point follows exactly from quarter and half turns
// or axis mirrors.
void ExpectNear(Point actual, Point expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
}

// The argument order is centre or mirror point, then angle, then the point moved. For example, the
// mirror y = 1 passes through (0, 1) at angle 0 and sends (3, 5) to (3, 2 − 5) = (3, −3).
TEST(PointTransformTest, RotateCounterClockwiseAndReflectInAnAxis) {
  ExpectNear(RotatePoint({0, 0}, kPi / 2, {1, 0}), {0, 1}, "quarter turn about the origin");
  ExpectNear(RotatePoint({1, 1}, kPi, {1, 2}), {1, 0}, "half turn about (1, 1)");
  ExpectNear(RotatePoint({2, 3}, -kPi / 2, {2, 4}), {3, 3}, "clockwise quarter turn");
  ExpectNear(ReflectPoint({0, 0}, kPi / 4, {1, 0}), {0, 1}, "mirror in y = x");
  ExpectNear(ReflectPoint({0, 1}, 0, {3, 5}), {3, -3}, "mirror in y = 1");
  ExpectNear(ReflectPoint({2, 0}, kPi / 2, {5, 7}), {-1, 7}, "mirror in x = 2");
}

class EntityTransformTest : public ::testing::Test, public test::DocFixture {};

// The expected triples fit a = y2 − y1, b = x1 − x2 and c = x1·y2 − y1·x2. The rotated line (0,
// 1)–(0, 3) gives (2, 0, 0).
TEST_F(EntityTransformTest, LinesGetANewTripleAndArcsKeepTheirKind) {
  const int32_t line = AddLine(*doc, 1, 0, 3, 0);
  const int32_t arc = AddArc(*doc, 5, 0, 2, 7, 0, 5, 2);
  RotateEntity(*doc, line, {0, 0}, kPi / 2);
  RotateEntity(*doc, arc, {0, 0}, kPi / 2);
  // These are references into the store, so after the translations below they show the moved
  // entities without being read again.
  const EntityRecord& l = doc->entities[line];
  ExpectNear(l.Start(), {0, 1}, "rotated line start");
  ExpectNear(l.End(), {0, 3}, "rotated line end");
  EXPECT_NEAR(l.geom[kA], 2.0, 1e-12);
  EXPECT_NEAR(l.geom[kB], 0.0, 1e-12);
  EXPECT_NEAR(l.geom[kC], 0.0, 1e-12);
  const EntityRecord& a = doc->entities[arc];
  ExpectNear(a.Centre(), {0, 5}, "rotated centre");
  ExpectNear(a.Start(), {0, 7}, "rotated arc start");
  EXPECT_EQ(a.kind, EntityKind::ArcCcw);
  EXPECT_DOUBLE_EQ(a.Radius(), 2.0);

  // The shift of (10, −1) takes the line (0, 1)–(0, 3) to (10, 0)–(10, 2), and the centre (0, 5)
  // to (10, 4).
  TranslateEntity(*doc, line, 10, -1);
  TranslateEntity(*doc, arc, 10, -1);
  ExpectNear(l.End(), {10, 2}, "moved line end");
  EXPECT_NEAR(l.geom[kC], 10 * 2 - 0 * 10, 1e-12);  // x1*y2 - y1*x2 with (10, 0) to (10, 2)
  ExpectNear(a.Centre(), {10, 4}, "moved centre");
}

// The translation runs with refreshCrossPoints as the fixture left it. The rotation runs with it
// cleared and must leave the stale flag false.
TEST_F(EntityTransformTest, MovingAnEntityMakesTheCrossingPointsStale) {
  const int32_t line = AddLine(*doc, 0, 0, 1, 0);
  doc->crossPointsStale = false;
  TranslateEntity(*doc, line, 1, 1);
  EXPECT_TRUE(doc->crossPointsStale);
  doc->crossPointsStale = false;
  doc->refreshCrossPoints = false;
  RotateEntity(*doc, line, {0, 0}, 1.0);
  EXPECT_FALSE(doc->crossPointsStale);
}

// Reversing a line swaps its ends. Reversing an arc swaps its ends and flips its direction, and
// doing it twice restores the kind.
TEST(ReverseEntityTest, SwapsEndsAndTogglesArcs) {
  ElementRecord line = LineElement({0, 0}, {4, 3});
  const auto tripleBefore = line.geom;
  EXPECT_TRUE(ReverseEntity(line));
  EXPECT_EQ(line.kind, EntityKind::Line);
  EXPECT_EQ(line.Start(), (Point{4, 3}));
  EXPECT_EQ(line.End(), (Point{0, 0}));
  EXPECT_EQ(line.geom[kA], tripleBefore[kA]);  // the old triple describes the same line

  ElementRecord arc = ArcElement(EntityKind::ArcCcw, {0, 0}, 5, 0, 90);
  const Point start = arc.Start();
  EXPECT_TRUE(ReverseEntity(arc));
  EXPECT_EQ(arc.kind, EntityKind::ArcCw);
  EXPECT_EQ(arc.End(), start);
  EXPECT_TRUE(ReverseEntity(arc));
  EXPECT_EQ(arc.kind, EntityKind::ArcCcw);
}

// Both cases return true but keep the geometry unchanged. A full circle has start equal to end.
// The line ends lie 0.0004 apart on each axis, close enough to count as closed.
TEST(ReverseEntityTest, FullCircleAndClosedSegmentStayAsTheyAre) {
  ElementRecord circle = CircleElement({1, 2}, 3);
  const ElementRecord before = circle;
  EXPECT_TRUE(ReverseEntity(circle));
  EXPECT_EQ(circle.kind, EntityKind::ArcCcw);
  EXPECT_EQ(circle.geom, before.geom);

  ElementRecord almostClosed = LineElement({0, 0}, {0.0004, 0.0004});
  const auto geom = almostClosed.geom;
  EXPECT_TRUE(ReverseEntity(almostClosed));
  EXPECT_EQ(almostClosed.geom, geom);
}

class ReverseSlotTest : public ::testing::Test, public test::DocFixture {};

// The arc is centred at the origin with r 5, from (5, 0) to (0, 5). After reversal it is clockwise
// and starts at (0, 5). The highest slot is refused by both operations and left as copied, while
// the slot just below it is accepted.
TEST_F(ReverseSlotTest, WritesBackAndRefusesTheTopSlots) {
  const int32_t arc = AddArc(*doc, 0, 0, 5, 5, 0, 0, 5);
  EXPECT_TRUE(ReverseEntity(*doc, arc));
  EXPECT_EQ(doc->entities[arc].kind, EntityKind::ArcCw);
  EXPECT_EQ(doc->entities[arc].Start(), (Point{0, 5}));
  doc->entities[kHighestSlot] = doc->entities[arc];
  EXPECT_FALSE(ReverseEntity(*doc, kHighestSlot));
  EXPECT_EQ(doc->entities[kHighestSlot].kind, EntityKind::ArcCw);
  doc->entities[kHighestSlot - 1] = doc->entities[arc];
  EXPECT_TRUE(ReverseEntity(*doc, kHighestSlot - 1));
  EXPECT_FALSE(SetMinorArcDirection(*doc, kHighestSlot));
}

struct MinorCase {
  const char* name;
  EntityKind kind;
  double startDegrees, endDegrees;
  bool changed;
  EntityKind result;
};

// The arc ends up with whichever direction has the shorter sweep, and the result is true only when
// the kind changed. For an exact half turn the expected direction differs by case: 0 to 180
// becomes counter-clockwise, while 180 to 0 becomes clockwise.
TEST(SetMinorArcDirectionTest, ShorterSweepWins) {
  const MinorCase cases[] = {
      {"0 to 90", EntityKind::ArcCw, 0, 90, true, EntityKind::ArcCcw},
      {"0 to 270", EntityKind::ArcCcw, 0, 270, true, EntityKind::ArcCw},
      {"270 to 0 across the axis", EntityKind::ArcCw, 270, 0, true, EntityKind::ArcCcw},
      {"90 to 0", EntityKind::ArcCcw, 90, 0, true, EntityKind::ArcCw},
      {"0 to 180 is short counter-clockwise", EntityKind::ArcCw, 0, 180, true, EntityKind::ArcCcw},
      {"180 to 0 is short clockwise", EntityKind::ArcCcw, 180, 0, true, EntityKind::ArcCw},
      {"closed arc unchanged", EntityKind::ArcCw, 45, 45, false, EntityKind::ArcCw},
  };
  for (const auto& c : cases) {
    ElementRecord arc = ArcElement(c.kind, {0, 0}, 10, c.startDegrees, c.endDegrees);
    EXPECT_EQ(SetMinorArcDirection(arc), c.changed) << c.name;
    EXPECT_EQ(arc.kind, c.result) << c.name;
  }
  // A line has no sweep, so it reports no change and keeps its kind.
  ElementRecord line = LineElement({0, 0}, {1, 0});
  EXPECT_FALSE(SetMinorArcDirection(line));
  EXPECT_EQ(line.kind, EntityKind::Line);
}

}  // namespace
}  // namespace zantor
