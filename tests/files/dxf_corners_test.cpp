// DXF curves at their limits: splines with sharp corners are fitted span by span and stay within the
// fitting's accuracy of the curve ezdxf evaluates, and ellipses and arcs whose end angle is a full turn
// rounded up come in whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/load_file.h"
#include "import_test_support.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;
const fs::path kCorners = fs::path(ZANTOR_FIXTURES) / "corners";

// The largest distance allowed between a fitted chain and its curve, the accuracy the other DXF curves
// are held to (measured here: 0.31 µm).
constexpr double kFitBound = 0.002;

std::vector<std::vector<Point>> ReadSplinePoints() {
  std::ifstream in(kCorners / "spline_corners.txt");
  std::vector<std::vector<Point>> splines;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("spline", 0) == 0) {
      splines.emplace_back();
      continue;
    }
    std::istringstream fields(line);
    Point p;
    if (fields >> p.x >> p.y) splines.back().push_back(p);
  }
  return splines;
}

double ToSegment(Point q, Point a, Point b) {
  const Point d = b - a;
  const double len2 = Dot(d, d);
  const double t = len2 == 0 ? 0 : std::clamp(Dot(q - a, d) / len2, 0.0, 1.0);
  return Distance(q, a + t * d);
}

// Points 1/32 of the element apart along it, both ends included.
std::vector<Point> Along(const ElementRecord& e) {
  std::vector<Point> points;
  constexpr int kSteps = 32;
  if (e.kind == EntityKind::Line) {
    for (int k = 0; k <= kSteps; ++k) points.push_back(e.Start() + (double(k) / kSteps) * (e.End() - e.Start()));
    return points;
  }
  const double sweep = ArcSweep(e) * (e.kind == EntityKind::ArcCcw ? 1 : -1);
  const double from = std::atan2(e.Start().y - e.Centre().y, e.Start().x - e.Centre().x);
  for (int k = 0; k <= kSteps; ++k) {
    const double a = from + sweep * k / kSteps;
    points.push_back(e.Centre() + e.Radius() * Point{std::cos(a), std::sin(a)});
  }
  return points;
}

double ToPolyline(Point q, const std::vector<Point>& line) {
  double best = 1e300;
  for (size_t k = 0; k + 1 < line.size(); ++k) best = std::min(best, ToSegment(q, line[k], line[k + 1]));
  return best;
}

// Two straight spans, two parabolas in a V, two cubic arches at a cusp followed by a smooth span, and a
// right angle of 0.5 mm legs. Before, each corner was fitted with an arc across it, up to 0.36 mm off
// the curve (85 µm for the straight spans).
TEST(DxfCornersTest, SplinesWithSharpCornersAreFittedSpanBySpanWithinTheBound) {
  test::DocFixture f;
  ASSERT_EQ(LoadFile(*f.doc, kCorners / "spline_corners.dxf"), LoadStatus::Loaded);
  const std::vector<std::vector<Point>> splines = ReadSplinePoints();
  ASSERT_EQ(splines.size(), 4u);

  std::vector<ElementRecord> chain;
  for (const EntityRecord& e : f.doc->entities)
    if (e.Occupied()) chain.push_back(e.Element());
  ASSERT_FALSE(chain.empty());

  // Every point of every fitted element lies near its spline...
  double worst = 0;
  for (const ElementRecord& e : chain) {
    for (Point p : Along(e)) {
      double nearest = 1e300;
      for (const auto& spline : splines) nearest = std::min(nearest, ToPolyline(p, spline));
      worst = std::max(worst, nearest);
    }
  }
  RecordProperty("deviation_um", std::to_string(worst * 1000));
  EXPECT_LT(worst, kFitBound);

  // ... and every point of the splines near a fitted element, so no span or corner is missing.
  std::vector<std::vector<Point>> alongs;
  for (const ElementRecord& e : chain) alongs.push_back(Along(e));
  double missing = 0;
  for (const auto& spline : splines) {
    for (Point p : spline) {
      double nearest = 1e300;
      for (const std::vector<Point>& along : alongs) nearest = std::min(nearest, ToPolyline(p, along));
      missing = std::max(missing, nearest);
    }
  }
  EXPECT_LT(missing, kFitBound);

  // The corners are end points of the chain: elements meet there.
  for (Point corner : {Point{30, 0}, Point{60, 0}, Point{110, 0}, Point{0.5, 50}}) {
    SCOPED_TRACE(testing::Message() << corner.x << "," << corner.y);
    int ends = 0;
    for (const ElementRecord& e : chain) ends += (Distance(e.Start(), corner) < 1e-9) + (Distance(e.End(), corner) < 1e-9);
    EXPECT_EQ(ends, 2);
  }
  // The straight spans are lines.
  for (const ElementRecord& e : chain) {
    if (e.Start().y == 0 && e.End().y == 0 && e.Start().x < 31 && e.End().x < 31) {
      EXPECT_EQ(e.kind, EntityKind::Line);
    }
  }
}

// An ELLIPSE whose end parameter is 2 pi rounded up (6.283185308), an ARC from 0 to 360.0000001 degrees
// and one from 90 to 449.9999999: all three are whole. Before, the first two vanished.
TEST(DxfCornersTest, AnEndAngleWithinAHairOfAFullTurnIsAFullTurn) {
  test::DocFixture f;
  ASSERT_EQ(LoadFile(*f.doc, kCorners / "full_turns.dxf"), LoadStatus::Loaded);
  double ellipseLength = 0;
  std::vector<Point> circleCentres;
  Box ellipseBox = Box::Around({0, 0});
  for (const EntityRecord& e : f.doc->entities) {
    if (!e.Occupied()) continue;
    if (e.Start().x < 50) {
      ellipseLength += EntityLength(e.Element());
      for (Point p : Along(e.Element())) ellipseBox.Add(p);
      continue;
    }
    EXPECT_EQ(e.kind, EntityKind::ArcCcw);
    EXPECT_EQ(e.Start(), e.End());
    EXPECT_DOUBLE_EQ(e.Radius(), 10);
    circleCentres.push_back(e.Centre());
  }
  // The perimeter of the 30 x 15 ellipse by Ramanujan's second formula (exact to 1e-10 of it here).
  const double a = 30, b = 15, h = std::pow((a - b) / (a + b), 2);
  const double perimeter = std::numbers::pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
  EXPECT_NEAR(ellipseLength, perimeter, perimeter * 1e-4);
  EXPECT_NEAR(ellipseBox.xmin, -30, 0.002);
  EXPECT_NEAR(ellipseBox.xmax, 30, 0.002);
  EXPECT_NEAR(ellipseBox.ymin, -15, 0.002);
  EXPECT_NEAR(ellipseBox.ymax, 15, 0.002);
  ASSERT_EQ(circleCentres.size(), 2u);
  EXPECT_EQ(circleCentres[0], (Point{100, 0}));
  EXPECT_EQ(circleCentres[1], (Point{150, 0}));
}

}  // namespace
}  // namespace zantor
