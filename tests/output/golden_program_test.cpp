// A whole program checked in as a fixture: a plate with a round hole and a rounded outline (lines and
// tangent arcs), the hole cut first, then the jump to the outline. The replay of the program ends each
// path on its threading point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "cam/path_definition.h"
#include "model/entity_table.h"
#include "output/write_program_3b.h"
#include "replay_3b.h"
#include "support/test_support.h"

namespace zantor {
namespace {

class GoldenProgramTest : public test::DocFixture, public testing::Test {
 protected:
  // The plate turned 17 degrees about the origin, so that no arc starts on an axis of its circle and no
  // point lies on a whole micrometre.
  static Point Turned(double x, double y) {
    const double a = 17.0 * std::numbers::pi / 180.0;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  }
  void Line(Point a, Point b) { AddLine(*doc, a.x, a.y, b.x, b.y); }
  void Arc(Point c, double r, Point a, Point b) { AddArc(*doc, c.x, c.y, r, a.x, a.y, b.x, b.y); }

  // The rounded rectangle 40.5 x 30.25 with corner radius 5.3, counter-clockwise from its bottom side,
  // and a hole of radius 6.35 about its middle.
  void DrawPlate() {
    const double w = 40.5, h = 30.25, r = 5.3;
    Line(Turned(r, 0), Turned(w - r, 0));
    Arc(Turned(w - r, r), r, Turned(w - r, 0), Turned(w, r));
    Line(Turned(w, r), Turned(w, h - r));
    Arc(Turned(w - r, h - r), r, Turned(w, h - r), Turned(w - r, h));
    Line(Turned(w - r, h), Turned(r, h));
    Arc(Turned(r, h - r), r, Turned(r, h), Turned(0, h - r));
    Line(Turned(0, h - r), Turned(0, r));
    Arc(Turned(r, r), r, Turned(0, r), Turned(r, 0));
    const Point c = Turned(20.25, 15.125);
    AddCircle(*doc, c.x, c.y, 6.35);
  }
};

TEST_F(GoldenProgramTest, PlateWithHoleAndOutline) {
  DrawPlate();
  PathDefinition command;
  // The hole: threaded at its centre, cut in on the circle, compensated 100 um inside.
  const Point holeThread = Turned(20.25, 15.125);
  ASSERT_EQ(DefinePathFromClicks(*doc, command, {holeThread, Turned(26.6, 15.125), std::nullopt, 100, 0}), 0);
  // The outline: threaded outside, cut in where the bottom side meets its corner arc, 100 um outside.
  const Point outlineThread{-3, -2};
  ASSERT_EQ(DefinePathFromClicks(*doc, command, {outlineThread, Turned(5.3, 0), Turned(35.2, 0), 100, 1}), 1);

  const std::filesystem::path written = dir / "plate.3b";
  ASSERT_EQ(WriteProgram3B(*doc, written), kProgramWritten);
  const std::string program = test::ReadFileBytes(written);
  const std::string fixture = std::string(ZANTOR_FIXTURES) + "/plate_two_paths.3b";
  if (std::getenv("ZANTOR_WRITE_GOLDEN")) test::WriteFileBytes(fixture, program);
  EXPECT_EQ(program, test::ReadFileBytes(fixture));

  // The hole's program ends on its threading point, the jump reaches the outline's, and the outline's
  // program ends there too.
  const MicroPoint hole = RoundToMicrometres(holeThread), outline = RoundToMicrometres(outlineThread);
  const std::vector<MicroPoint> ends = test::ReplayProgram(program, hole);
  const std::vector<std::string> lines = test::ProgramLines(program);
  size_t block = 0;
  std::vector<MicroPoint> atStops;
  for (const std::string& line : lines) {
    if (line[0] == 'N') ++block;
    if (line == "D" && block > 0) atStops.push_back(ends[block - 1]);
  }
  ASSERT_EQ(atStops.size(), 4u);
  EXPECT_EQ(atStops[0], hole);
  EXPECT_EQ(atStops[1], outline);
  EXPECT_EQ(atStops[2], outline);
  EXPECT_EQ(atStops[3], outline);
}

}  // namespace
}  // namespace zantor
