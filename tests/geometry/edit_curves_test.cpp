// Curves as chains of arcs: continuity and measured deviation from the true curve, the sample count,
// the fit's direction and joining rules, point files and parametric programmes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "edit_test_support.h"
#include "geometry/analytic_curves.h"
#include "geometry/angles.h"
#include "geometry/curve_fitting.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/parametric_curve.h"
#include "geometry/point_file.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Line;
constexpr double kPi = std::numbers::pi;

/// Points along a chain element: its ends and `count` - 1 even steps between.
std::vector<Point> Along(const ElementRecord& e, int count) {
  // Returns count + 1 points with both ends included, so count is the number of equal steps.
  // LargestDeviation passes 16 and gets 17 samples per element.
  std::vector<Point> points;
  if (e.kind == EntityKind::Line) {
    // A line is sampled by straight interpolation. With count 16 on (0, 0) to (16, 0), the points
    // fall one unit apart.
    for (int k = 0; k <= count; ++k) points.push_back(e.Start() + (double(k) / count) * (e.End() - e.Start()));
    return points;
  }
  // Arcs step by angle from the start point's angle. sign makes a counter-clockwise arc advance
  // and any other arc go back. A quarter arc with count 16 moves pi / 32 per step.
  const double sign = e.kind == EntityKind::ArcCcw ? 1 : -1;
  const double from = Angle(e.Centre(), e.Start());
  const double sweep = ArcSweep(e);
  for (int k = 0; k <= count; ++k) {
    const double a = from + sign * sweep * k / count;
    points.push_back(e.Centre() + e.Radius() * Point{std::cos(a), std::sin(a)});
  }
  return points;
}

// Gives the distance from p to the closed segment a-b. t is p's projection along a-b, clamped to
// 0..1 so that a point past either end measures to that end. For a = (0, 0) and b = (10, 0), p =
// (5, 3) gives t = 0.5 and distance 3. p = (12, 0) gives t = 1.2, clamped to 1, and distance 2.
double SegmentDistance(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
  return Distance(p, a + t * ab);
}

/// The fitted chain's largest distance from the true curve, the curve given as a fine polyline that the
/// chain follows from its first point to its last. Points are matched within a window that moves with
/// the chain.
double LargestDeviation(const Document& doc, const std::vector<int32_t>& chain, const std::vector<Point>& truth) {
  // The search window, counted in truth segments on each side of the last match, is the larger of
  // 400 and four times the truth segments per chain element. For 50001 truth points and 100
  // elements that is max(400, 2000) = 2000.
  const size_t window = std::max<size_t>(400, 4 * truth.size() / chain.size());
  // Index of the truth segment the previous sample matched. Searching only near it keeps a sample
  // from matching a distant part of the curve that passes close by, such as another turn of a
  // spiral.
  size_t at = 0;
  double worst = 0;
  for (int32_t slot : chain) {
    // Seventeen samples per element, both ends included, so the middle of each arc is measured as
    // well as its joints.
    for (Point p : Along(doc.entities[slot].Element(), 16)) {
      double best = 1e300;
      size_t bestAt = at;
      // Lower edge of the window, held at 0 instead of letting the unsigned subtraction wrap.
      const size_t from = at > window ? at - window : 0;
      // j + 1 < truth.size() keeps truth[j + 1] inside the polyline.
      for (size_t j = from; j + 1 < truth.size() && j < at + window; ++j) {
        const double d = SegmentDistance(p, truth[j], truth[j + 1]);
        if (d < best) best = d, bestAt = j;
      }
      // The result is the worst of each sample's nearest distance. The match point then moves on
      // to the segment just found.
      worst = std::max(worst, best);
      at = bestAt;
    }
  }
  return worst;
}

/// Every element starts where the one before it ends, within 0.001.
void ExpectContinuous(const Document& doc, const std::vector<int32_t>& chain) {
  // ASSERT_LT inside this void helper ends only the helper at the first gap. The calling test goes
  // on with the failure recorded, and the message names the element k whose start misses the end
  // before it.
  for (size_t k = 1; k < chain.size(); ++k)
    ASSERT_LT(Distance(doc.entities[chain[k - 1]].End(), doc.entities[chain[k]].Start()), 0.001) << "at " << k;
}

// Produces steps + 1 evenly spaced parameter values from t0 to t1, both included. The tests use
// 50000 steps to make the dense truth polyline.
std::vector<Point> FinePolyline(const std::function<Point(double)>& curve, double t0, double t1, int steps) {
  std::vector<Point> points;
  for (int k = 0; k <= steps; ++k) points.push_back(curve(t0 + (t1 - t0) * k / steps));
  return points;
}

// One row of the curve table: the curve type and its two size values, its placement and parameter
// range, and the deviation bound.
struct CurveCase {
  const char* name;
  // cx and cy shift the point CurvePoint gives for a, b and t, and psi turns it about the origin
  // in radians, as the truth lambda below shows. In the spiral row a is 25/(4 pi) and t runs from
  // 5/a to 30/a, which are 4 pi apart: the two turns named above the table.
  double cx, cy, a, b, psi, t0, t1;
  CurveType type;
  double bound;  // largest deviation allowed, mm
};

// Measured largest deviations (the bounds are about twice these): ellipse 50 x 30 0.09 um, ellipse 2 x 1
// turned 30 degrees (8 steps) 72 um, spiral from 5 to 30 mm over two turns 0.024 um, cycloid of radius 10
// 1.4 um (next to its cusps), involute of base radius 20 over 180 degrees 0.72 um.
const CurveCase kCurveCases[] = {
    {"Ellipse50By30", 10, -5, 50, 30, 0, 0, 2 * kPi, CurveType::Ellipse, 0.0002},
    {"SmallTurnedEllipse", 0, 0, 2, 1, kPi / 6, 0, 2 * kPi, CurveType::Ellipse, 0.15},
    {"SpiralOverTwoTurns", 0, 0, 25 / (4 * kPi), 30, 0, 5 / (25 / (4 * kPi)), 30 / (25 / (4 * kPi)), CurveType::Spiral,
     0.0001},
    {"Cycloid", 0, 0, 10, 0, 0, 0, 2 * kPi, CurveType::Cycloid, 0.003},
    {"Involute", 0, 0, 20, 0, 0, 0, kPi, CurveType::Involute, 0.0015},
};

// Each table row runs as its own test, drawing into the doc that test::DocFixture provides.
class CurveTableTest : public ::testing::TestWithParam<CurveCase>, public test::DocFixture {};

TEST_P(CurveTableTest, ChainIsContinuousAndCloseToTheCurve) {
  const CurveCase& c = GetParam();
  // MakeCurve gives the drawn chain's slots in order, or nothing when it declines to draw.
  const auto chain = MakeCurve(*doc, c.cx, c.cy, c.a, c.b, c.psi, c.t0, c.t1, c.type);
  ASSERT_TRUE(chain);
  ASSERT_GT(chain->size(), 3u);
  ExpectContinuous(*doc, *chain);
  // The truth applies the same placement as MakeCurve's arguments: the curve point is turned by
  // psi about the origin, then shifted to (cx, cy), over 50000 steps of t0..t1.
  const auto truth = FinePolyline(
      [&](double t) { return Point{c.cx, c.cy} + RotatePoint({0, 0}, c.psi, CurvePoint(c.type, c.a, c.b, t)); },
      c.t0, c.t1, 50000);
  // Both chain ends must meet the curve's true ends within 1e-9, far tighter than any deviation
  // bound. The chain therefore starts and ends on the curve itself, not merely within tolerance.
  EXPECT_LT(Distance(doc->entities[chain->front()].Start(), truth.front()), 1e-9);
  EXPECT_LT(Distance(doc->entities[chain->back()].End(), truth.back()), 1e-9);
  const double deviation = LargestDeviation(*doc, *chain, truth);
  // Writes the measured deviation, in micrometres, into the test report, where the figures quoted
  // above the table can be read after a run.
  RecordProperty("deviation_um", std::to_string(deviation * 1000));
  EXPECT_LT(deviation, c.bound);
}

// The row's name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Cases, CurveTableTest, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });


// CurveSteps takes the two sizes and the parameter range. These checks pin the count for a large
// ellipse, the floor of 3, a curve past the drawing limit, a backward range and the
// four-samples-per-turn floor.
TEST(CurveStepsTest, FollowTheSizeAndTheRangeWithTheirFloors) {
  EXPECT_EQ(CurveSteps(50, 30, 0, 2 * kPi), 232);
  EXPECT_EQ(CurveSteps(1, 1, 0, kPi / 2), 3) << "m = 4 gives N = 1, raised to 3";
  // 28284 is above the 9801 named by the refusal test below, so a full 5000 x 5000 turn is the
  // too-large case there.
  EXPECT_EQ(CurveSteps(5000, 5000, 0, 2 * kPi), 28284);
  EXPECT_EQ(CurveSteps(50, 30, 2 * kPi, 0), 232) << "a reversed range is sampled as densely";
  // 20 pi is ten turns, and ten turns at four samples each give 40.
  EXPECT_EQ(CurveSteps(0.5, 0.3, 0, 20 * kPi), 40) << "a curve under 1 mm keeps 4 samples per turn";
  // A NaN size must come out above kMaxCurveSteps, not as a small count, so such a curve falls
  // into the too-large refusal.
  EXPECT_GT(CurveSteps(std::nan(""), 1, 0, 1), kMaxCurveSteps);
}

// Fixture for the drawing commands; doc, ui and dir come from test::DocFixture.
class EditCurveTest : public ::testing::Test, public test::DocFixture {
 protected:
  // Copies the element records of the given slots, in the order given.
  std::vector<ElementRecord> Chain(const std::vector<int32_t>& slots) {
    std::vector<ElementRecord> chain;
    for (int32_t slot : slots) chain.push_back(doc->entities[slot].Element());
    return chain;
  }
  // Writes text to name inside the fixture's directory and returns that path, for the commands
  // that read a file.
  std::filesystem::path File(const std::string& name, const std::string& text) {
    test::WriteFileBytes(dir / name, text);
    return dir / name;
  }
};

// A full 5000 x 5000 ellipse needs 28284 steps by CurveSteps. The command refuses it with one
// message box, draws nothing and leaves historyCurrent at 0, so no snapshot is written.
TEST_F(EditCurveTest, ACurveNeedingMoreThan9801StepsIsRefusedWithItsMessage) {
  EXPECT_EQ(DrawEllipse(*doc, {0, 0}, 5000, 5000, 0, 360), CurveOutcome::TooLarge);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "提示!");
  EXPECT_EQ(ui.messages[0].text, "曲线太大!");
  EXPECT_TRUE(test::Entities(*doc).empty());
  EXPECT_EQ(doc->history.historyCurrent, 0);
}

TEST_F(EditCurveTest, TheCurveCommandsDrawBetweenTheirEndsAndWriteOneSnapshot) {
  // Returns the first element's start and the last element's end in slot order: the two ends of
  // the drawn chain.
  const auto ends = [&]() {
    const std::vector<ElementRecord> all = test::Entities(*doc);
    return std::make_pair(all.front().Start(), all.back().End());
  };
  // A quarter of the unit circle about (5, 5), from 0 to 90 degrees, runs from (6, 5) to (5, 6).
  // CurveSteps gives 3 steps for it, so 4 points, which the fit joins into 2 pieces.
  ASSERT_EQ(DrawEllipse(*doc, {5, 5}, 1, 1, 0, 90), CurveOutcome::Drawn);
  EXPECT_EQ(test::Entities(*doc).size(), 2u) << "3 steps, 4 points, 2 pieces";
  EXPECT_LT(Distance(ends().first, {6, 5}), 1e-9);
  EXPECT_LT(Distance(ends().second, {5, 6}), 1e-9);
  // Each command that draws writes one snapshot, so historyCurrent counts the commands.
  EXPECT_EQ(doc->history.historyCurrent, 1);

  // ClearDocument empties the drawing but, as the final 4 shows, leaves the history count running.
  ClearDocument(*doc);
  // With 5 and 30 as radii and 90..720 as degrees, the spiral starts at radius 5 at 90 degrees,
  // (0, 5). It ends at radius 30 at 720 degrees, which points along +x, giving (30, 0).
  ASSERT_EQ(DrawSpiral(*doc, 5, 30, 90, 720), CurveOutcome::Drawn);
  EXPECT_LT(Distance(ends().first, {0, 5}), 1e-9);
  EXPECT_LT(Distance(ends().second, {30, 0}), 1e-9);

  ClearDocument(*doc);
  // A rolling radius of 10 over one turn ends one circumference along, at (20 pi, 0).
  ASSERT_EQ(DrawCycloid(*doc, 10, 0, 360), CurveOutcome::Drawn);
  EXPECT_LT(Distance(ends().second, {20 * kPi, 0}), 1e-9);

  ClearDocument(*doc);
  // Base radius 20 from 0 to 90 degrees starts on the base circle at (20, 0). At 90 degrees the
  // base point (0, 20) plus the unwound length 20 * pi / 2 along +x gives (10 pi, 20).
  ASSERT_EQ(DrawInvolute(*doc, 20, 0, 90), CurveOutcome::Drawn);
  EXPECT_LT(Distance(ends().first, {20, 0}), 1e-9);
  EXPECT_LT(Distance(ends().second, {20 * kPi / 2, 20}), 1e-9);
  EXPECT_EQ(doc->history.historyCurrent, 4);
}

TEST_F(EditCurveTest, DegenerateCurveValuesDrawNothing) {
  // An ellipse with a 0.01 axis, a spiral with equal angles and a spiral with equal radii are all
  // refused quietly: Refused, no entity and no message, unlike TooLarge.
  EXPECT_EQ(DrawEllipse(*doc, {0, 0}, 0.01, 5, 0, 360), CurveOutcome::Refused);
  EXPECT_EQ(DrawSpiral(*doc, 5, 30, 45, 45), CurveOutcome::Refused);
  EXPECT_EQ(DrawSpiral(*doc, 5, 5, 0, 360), CurveOutcome::Refused);
  EXPECT_TRUE(test::Entities(*doc).empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EditCurveTest, AnArcRunsThroughItsMiddlePointEvenTheLongWay) {
  // Three points fix one circle, and the arc must pass through the middle one. From 0 degrees
  // through 135 to 270 it therefore goes counter-clockwise through 1.5 pi, not the short clockwise
  // quarter.
  const auto chain = FitPointsToArcs(*doc, {{1, 0}, test::OnCircle({0, 0}, 1, 135), {0, -1}});
  ASSERT_EQ(chain.size(), 1u);
  const ElementRecord arc = doc->entities[chain[0]].Element();
  EXPECT_EQ(arc.kind, EntityKind::ArcCcw);
  EXPECT_NEAR(ArcSweep(arc), 1.5 * kPi, 1e-12);
  EXPECT_EQ(doc->entities[chain[0]].origin, 4);
}

TEST_F(EditCurveTest, PiecesNextToALineStartWhereTheOneBeforeEnds) {
  test::ExpectDrawing(*doc, {});
  // Four collinear points give two lines. The first covers the first three points, (0, 0) to (2,
  // 0), and the second starts where the first ends.
  const auto lines = FitPointsToArcs(*doc, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  test::ExpectDrawing(*doc, {Line({0, 0}, {2, 0}), Line({2, 0}, {3, 0})}, 1e-12);
  ASSERT_EQ(lines.size(), 2u);

  ClearDocument(*doc);
  // A straight run followed by a bend: the first piece stays a line, the second begins exactly at
  // (2, 0) where the line ended, and the chain ends on the last input point.
  const auto mixed = FitPointsToArcs(*doc, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3.5, 2.5}});
  ASSERT_GE(mixed.size(), 3u);
  ExpectContinuous(*doc, mixed);
  EXPECT_EQ(doc->entities[mixed[0]].kind, EntityKind::Line);
  EXPECT_LT(Distance(doc->entities[mixed[1]].Start(), {2, 0}), 1e-12);
  EXPECT_LT(Distance(doc->entities[mixed.back()].End(), {3.5, 2.5}), 1e-12);
}

TEST_F(EditCurveTest, AFullTableStopsTheFitWithItsMessage) {
  // Fills slots 1 to kMaxEntitySlot - 3 with lines, so only three pieces of the 10-point fit are
  // stored before it stops and shows the table-full message once.
  for (int32_t k = 1; k <= kMaxEntitySlot - 3; ++k) ASSERT_GT(AppendElement(*doc, Line({0, 1.0 * k}, {1, 1.0 * k})), 0);
  std::vector<Point> points;
  for (int k = 0; k < 10; ++k) points.push_back(test::OnCircle({0, -50}, 20, 10.0 * k));
  EXPECT_EQ(FitPointsToArcs(*doc, points).size(), 3u);
  EXPECT_TRUE(ui.SawMessage("图段太多!"));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(EditCurveTest, TwoPointsGiveNothingAndThreeCollinearOneLine) {
  // Fewer than three points give no piece.
  EXPECT_TRUE(FitPointsToArcs(*doc, {{0, 0}, {5, 5}}).empty());
  // Points 0.01 apart are thinned to a single point, which is too few to fit.
  EXPECT_TRUE(FitPointsToArcs(*doc, {{0, 0}, {0.01, 0}, {0.02, 0}, {0.03, 0}}).empty()) << "thinned to one point";
  // Three collinear points become one line from the first point to the last.
  FitPointsToArcs(*doc, {{0, 0}, {1, 1}, {3, 3}});
  test::ExpectDrawing(*doc, {Line({0, 0}, {3, 3})}, 1e-12);
  EXPECT_EQ(doc->entities[1].origin, 1);
}

TEST(PointTextTest, CartesianPolarAndLinesWithoutANumber) {
  const std::vector<Point> points =
      ReadPointText("x y\r\n1 2\r\n\r\n3,4\nq10,90\nQ5\n5\n-1.5 ,2\n.5 abc\nq2 180\n 7 8");
  // The second number starts after the first blank or comma: "-1.5 ,2" has none after its blank, and
  // " 7 8" reads its first number twice.
  const std::vector<Point> expected{{1, 2}, {3, 4}, {0, 10}, {5, 0}, {5, 0}, {-1.5, 0}, {0.5, 0}, {-2, 0}, {7, 7}};
  // A q or Q marks a polar point, radius then degrees, so q10,90 gives (0, 10) and q2 180 gives
  // (-2, 0). A missing second number counts as 0, as in Q5, 5 and .5 abc, and the header line and
  // the blank line give no point.
  ASSERT_EQ(points.size(), expected.size());
  for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(Distance(points[k], expected[k]), 1e-12) << k;
}

TEST(PointTextTest, LinesWhosePointIsNotFiniteAreSkipped) {
  // A 1 followed by 320 zeros is past the largest double, so it reads as infinity.
  const std::string beyond = "1" + std::string(320, '0');
  const std::vector<Point> points = ReadPointText(beyond + " 0\nq" + beyond + " 0\n1 -" + beyond + "\n2 3\n");
  ASSERT_EQ(points.size(), 1u) << "an infinite x, a polar radius giving (inf, nan), an infinite y";
  EXPECT_EQ(points[0], (Point{2, 3}));
}

TEST_F(EditCurveTest, SplineWritesItsPointsAndFitsThem) {
  // The spline command writes the points to spdata.d0 in dir as a count line, then each point to
  // six decimals. It keeps them as the document's points and fits them, and unlike the curve
  // commands it leaves historyCurrent at 0.
  ASSERT_EQ(DrawSplineFromFile(*doc, File("three.txt", "0 0\n1 1\n3 3")), CurveOutcome::Drawn);
  EXPECT_EQ(test::ReadFileBytes(dir / "spdata.d0"), "3\n0.000000 0.000000\n1.000000 1.000000\n3.000000 3.000000\n");
  EXPECT_EQ(doc->pointCount, 3);
  test::ExpectDrawing(*doc, {Line({0, 0}, {3, 3})}, 1e-12);
  EXPECT_EQ(doc->history.historyCurrent, 0);

  // A missing file is Refused. One point more than kPointBufferCapacity is TooLarge with its
  // message. Neither adds to the single line already drawn.
  EXPECT_EQ(DrawSplineFromFile(*doc, dir / "missing.txt"), CurveOutcome::Refused);
  std::string many;
  for (int k = 0; k <= kPointBufferCapacity; ++k) many += std::to_string(k) + " 0\n";
  EXPECT_EQ(DrawSplineFromFile(*doc, File("many.txt", many)), CurveOutcome::TooLarge);
  EXPECT_TRUE(ui.SawMessage("数据点太多!"));
  EXPECT_EQ(test::Entities(*doc).size(), 1u);
}

TEST_F(EditCurveTest, SplineThroughPointsOfASineIsContinuousAndClose) {
  // Measured largest deviation from y = 10 sin(x / 10) with points 0.5 apart: 0.10 um.
  std::string text;
  // 121 points with x from 0 to 60 in steps of 0.5, on y = 10 sin(x / 10).
  for (int k = 0; k <= 120; ++k) text += std::to_string(k * 0.5) + " " + std::to_string(10 * std::sin(k * 0.05)) + "\n";
  ASSERT_EQ(DrawSplineFromFile(*doc, File("sine.txt", text)), CurveOutcome::Drawn);
  std::vector<int32_t> chain;
  // The test takes slots 1 to nextSlot - 1 as the fitted chain in drawing order.
  for (int32_t slot = 1; slot < doc->nextSlot; ++slot) chain.push_back(slot);
  ExpectContinuous(*doc, chain);
  const auto truth = FinePolyline([](double x) { return Point{x, 10 * std::sin(x / 10)}; }, 0, 60, 50000);
  EXPECT_LT(LargestDeviation(*doc, chain, truth), 0.0003);
}

TEST_F(EditCurveTest, ParametricUnitCircleIsAChainOfArcsOnTheCircle) {
  // The programme steps t from 0 to 6.283185 by 0.1 with x = cos t and y = sin t, so every piece
  // must be a counter-clockwise arc of the unit circle about the origin.
  ASSERT_EQ(DrawParametricCurve(*doc, File("circle.txt", "t=0,6.283185,0.1\r\nx=cos,t\r\ny=sin,t\r\n")),
            CurveOutcome::Drawn);
  std::vector<int32_t> chain;
  for (int32_t slot = 1; slot < doc->nextSlot; ++slot) chain.push_back(slot);
  ASSERT_EQ(chain.size(), 62u);
  ExpectContinuous(*doc, chain);
  for (int32_t slot : chain) {
    const EntityRecord& e = doc->entities[slot];
    ASSERT_EQ(e.kind, EntityKind::ArcCcw) << slot;
    EXPECT_LT(Length(e.Centre()), 1e-6) << slot;
    EXPECT_NEAR(e.Radius(), 1, 1e-6) << slot;
  }
}

// One parse case: the programme text, the fault and the 1-based line it is reported on (0 when the
// programme is accepted), and x at the first t.
struct ProgramCase {
  const char* name;
  const char* text;
  ProgramFault fault;
  int32_t line;
  double x;  // x at the first t when accepted
};

// Operators take the fields after the name, as in mod,7,t = 7 mod 2 = 1. A later statement may
// reuse a name and read its earlier value: x = t = 2, then x * x = 4. An unknown operator leaves x
// at 0. The range is refused when the step is 0, above a third of the span (0.34 > 1/3) or the
// range runs backwards. Names may only refer to earlier statements. A range whose point count
// passes the buffer, 2^53 or the doubles is TooManyPoints.
const ProgramCase kProgramCases[] = {
    {"Plus", "t=2,3,0.25\nx=+,t,1.5", ProgramFault::None, 0, 3.5},
    {"Minus", "t=2,3,0.25\nx=-,t,5", ProgramFault::None, 0, -3},
    {"Times", "t=2,3,0.25\nx=*,t,-2", ProgramFault::None, 0, -4},
    {"Divide", "t=2,3,0.25\nx=/,t,8", ProgramFault::None, 0, 0.25},
    {"Power", "t=2,3,0.25\nx=pow,t,3", ProgramFault::None, 0, 8},
    {"Remainder", "t=2,3,0.25\nx=mod,7,t", ProgramFault::None, 0, 1},
    {"Functions", "t=2,3,0.25\na=sqrt,t\nb=sin,a\nc=cos,b\nd=tan,c\ne=asin,0.5\nf=acos,0.5\ng=atan,1\n"
     "h=abs,-2\ni=exp,1\nj=log,i\nk=log10,100\nx=+,k,j",
     ProgramFault::None, 0, 3},
    {"CopyAndLastOfAName", "t=2,3,0.25\nx==,t\nx=*,x,x", ProgramFault::None, 0, 4},
    {"UnknownOperatorKeepsTheValue", "t=2,3,0.25\nx=cube,t", ProgramFault::None, 0, 0},
    {"BlanksAroundFields", "t=2, 3, 0.25\n x = * , t , 3 \n\n", ProgramFault::None, 0, 6},
    {"StepAboveAThirdOfTheRange", "t=0,1,0.34\nx=sin,t", ProgramFault::BadRange, 1, 0},
    {"ZeroStep", "t=0,1,0\nx=sin,t", ProgramFault::BadRange, 1, 0},
    {"ReversedRange", "t=1,0,0.1\nx=sin,t", ProgramFault::BadRange, 1, 0},
    {"RangeWithoutCommas", "t=0 1 0.1\nx=sin,t", ProgramFault::BadRange, 1, 0},
    {"StatementWithoutEquals", "t=0,1,0.1\nx sin,t", ProgramFault::Malformed, 2, 0},
    {"StatementWithoutComma", "t=0,1,0.1\ny=sin,t\nx=sin", ProgramFault::Malformed, 3, 0},
    {"LaterName", "t=0,1,0.1\nx=+,y,1\ny=sin,t", ProgramFault::UnknownOperand, 2, 0},
    {"OwnName", "t=0,1,0.1\nx=+,x,1", ProgramFault::UnknownOperand, 2, 0},
    {"Misspelt", "t=0,1,0.1\nx=+,pi,1", ProgramFault::UnknownOperand, 2, 0},
    {"LongName", "t=0,1,0.1\nabcdefghij=sin,t", ProgramFault::TooLong, 2, 0},
    {"LongOperand", "t=0,1,0.1\nx=+,t,12345678901234567890", ProgramFault::TooLong, 2, 0},
    {"RangeBeyondTheBuffer", "t=0,1000,0.01\nx=sin,t", ProgramFault::TooManyPoints, 1, 0},
    {"CountPastTwoPow53", "t=0,66666666666666666666661,0.1\ny=sin,t", ProgramFault::TooManyPoints, 1, 0},
    {"RangeBeyondTheDoubles", "t=-1e308,1e308,1\nx=sin,t", ProgramFault::TooManyPoints, 1, 0},
};

class ProgramTableTest : public ::testing::TestWithParam<ProgramCase> {};

// Every accepted programme uses t = 2..3 by 0.25, so a run gives five points and only x at t = 2
// is compared. A refused programme must return no program at all.
TEST_P(ProgramTableTest, ReadsOrRefusesTheProgramme) {
  const ProgramCase& c = GetParam();
  const ParsedProgram parsed = ParseParametricProgram(c.text);
  EXPECT_EQ(parsed.error.fault, c.fault);
  EXPECT_EQ(parsed.error.line, c.line);
  if (c.fault != ProgramFault::None) {
    EXPECT_FALSE(parsed.program);
    return;
  }
  ASSERT_TRUE(parsed.program);
  const ProgramRun run = RunParametricProgram(*parsed.program);
  ASSERT_EQ(run.error.fault, ProgramFault::None);
  ASSERT_EQ(run.points.size(), 5u) << "t = 2, 2.25, 2.5, 2.75 and 3";
  EXPECT_NEAR(run.points[0].x, c.x, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramTableTest, ::testing::ValuesIn(kProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditCurveTest, AValueThatIsNotFiniteStopsTheCurveWithItsMessage) {
  for (const char* statement : {"x=log,t", "x=sqrt,-1", "x=/,1,t"}) {
    EXPECT_EQ(DrawParametricCurve(*doc, File("bad.txt", std::string("t=0,1,0.1\ny=sin,t\n") + statement)),
              CurveOutcome::Refused)
        << statement;
    EXPECT_EQ(ui.messages.back().text, "参数曲线第3行的值无效!") << statement;
  }
  EXPECT_TRUE(test::Entities(*doc).empty());
  // A step of 0.5 is above a third of the range 0..1, so parsing itself refuses. No further
  // message appears, leaving the three from the loop.
  EXPECT_EQ(DrawParametricCurve(*doc, File("refused.txt", "t=0,1,0.5\nx=sin,t")), CurveOutcome::Refused);
  EXPECT_EQ(ui.messages.size(), 3u) << "a refused programme draws nothing and says nothing";
}

}  // namespace
}  // namespace zantor
