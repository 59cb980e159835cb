// zantor-cli on taper jobs: a whole taper with the upper written as a drawing, a separately drawn upper
// matched from start points shown by info, the 3B program that stays the lower one, and usage errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace zantor {
namespace {

// Fixture for the taper runs: SetUp uses the editor's scripted input to draw both shapes and save
// them under scratch. A fatal ASSERT inside SetUp stops the test before its body, so no test runs
// against drawings that failed to save.
class TaperCliTest : public CliTest {
 protected:
  /// Draws and saves the 10 x 10 square at the origin and the circle of radius 7 about its centre.
  void SetUp() override {
    // The rectangle is drawn from its two corners, 0,0 and 10,10. Esc ends the drawing command
    // before the save, and exit status 0 means the file was written.
    ASSERT_EQ(RunScript("menu 长方形\ntype 0,0\nkey Enter\ntype 10,10\nkey Enter\nkey Esc\nsave " + Square() + "\n")
                  .status,
              0);
    // Circle of centre 5,5 and radius 7, later used by --upper as a separately drawn upper
    // contour.
    ASSERT_EQ(RunScript("menu 圆心、半径\ntype 5,5\nkey Enter\ntype 7\nkey Enter\nkey Esc\nsave " + Circle() + "\n")
                  .status,
              0);
  }
  // The square, the circle and every output file share the scratch folder.
  std::string Square() const { return (scratch / "square.dgr").string(); }
  std::string Circle() const { return (scratch / "circle.dgr").string(); }
  // Names any other output file in scratch, such as the programs and the upper drawing written by
  // a run.
  std::string In(const char* name) const { return (scratch / name).string(); }
};

TEST_F(TaperCliTest, WholeTaperWritesTheUpperAndTheUnchangedLowerProgram) {
  // The same job without --taper, giving the reference bytes that the taper run must reproduce.
  const CliRun plain = Run({"3b", Square(), "-o", In("plain.3b"), "--path", "-3,-3,0,0,10,0"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // A 45 degree taper over height 1, with the upper contour written to its own drawing through
  // --upper-out.
  const CliRun taper = Run({"3b", Square(), "-o", In("taper.3b"), "--path", "-3,-3,0,0,10,0", "--taper", "45,normal",
                            "--height", "1", "--upper-out", In("upper.dgr")});
  ASSERT_EQ(taper.status, 0) << taper.err;
  // Only the taper run prints this notice, with its trailing newline. The plain run must not print
  // it.
  EXPECT_NE(taper.err.find("3B程序不含锥度\n"), std::string::npos) << taper.err;
  EXPECT_EQ(plain.err.find("3B程序不含锥度"), std::string::npos);
  // Byte for byte equality shows the taper changes nothing in the 3B program itself.
  EXPECT_EQ(test::ReadFileBytes(In("taper.3b")), test::ReadFileBytes(In("plain.3b")));

  // The upper contour is read back through info --json rather than by parsing the drawing
  // directly.
  const auto upper = nlohmann::json::parse(Run({"info", "--json", In("upper.dgr")}).out);
  const auto box = upper["entities"]["boundingBox"];
  // With tan 45 = 1 and height 1, each side moves out by 1. So the square's extent goes from 0 and
  // 10 to -1 and 11.
  EXPECT_NEAR(box[0].get<double>(), -1, 1e-9);
  EXPECT_NEAR(box[3].get<double>(), 11, 1e-9);
  // The upper of a square is still four lines.
  EXPECT_EQ(upper["entities"]["lines"], 4);
}

TEST_F(TaperCliTest, InfoShowsAMatchedUpperAndItsStartPoints) {
  // The match gives four numbers. The test expects the last two, -2,5, to come back as the upper
  // start point.
  const CliRun run = Run({"info", "--json", Square(), "--upper", Circle(), "--match", "0,0,-2,5"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto taper = nlohmann::json::parse(run.out)["taper"];
  EXPECT_EQ(taper["contourView"], "lower");
  EXPECT_EQ(taper["upperStart"]["at"], nlohmann::json::array({-2.0, 5.0}));
  // The lower start must lie in a slot other than 0.
  EXPECT_NE(taper["lowerStart"]["slot"], 0);
  // The circle appears as four counterclockwise arcs in the inactive list. The entity count still
  // shows only the square's four lines, since the view is the lower contour.
  ASSERT_EQ(taper["inactiveElements"].size(), 4u);
  for (const auto& arc : taper["inactiveElements"]) EXPECT_EQ(arc["kind"], "ccwArc");
  EXPECT_EQ(nlohmann::json::parse(run.out)["entities"]["lines"], 4);
}

TEST_F(TaperCliTest, ElementTaperAndRefusals) {
  // Refused with status 1 because the drawing has no path yet, so no lower contour exists to hang
  // an element taper on.
  const CliRun segment = Run({"info", "--json", Square(), "--seg-taper", "10,5,45,x", "--height", "2"});
  EXPECT_EQ(segment.status, 1) << "the drawing has no path to take the taper from";
  EXPECT_NE(segment.err.find("没有定义加工路径,还不能生成下轮廓!"), std::string::npos) << segment.err;

  // Each case appends its arguments to one fixed 3b command, and status is the exit code the run
  // must end with.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
  };
  // Status 2 is expected for each bad taper value, a taper with no or a negative height, and the
  // upper conflicts. Status 1 is expected for a height given alone and for a --seg-taper point
  // where no element lies.
  const Case cases[] = {
      {"RightAngle", {"--taper", "90", "--height", "1"}, 2},
      {"NoHeight", {"--taper", "5"}, 2},
      {"NegativeHeight", {"--taper", "5", "--height", "-1"}, 2},
      {"BadType", {"--taper", "5,z", "--height", "1"}, 2},
      {"HeightAlone", {"--height", "1"}, 1},
      {"UpperWithoutMatch", {"--upper", Circle()}, 2},
      {"UpperAndTaper", {"--upper", Circle(), "--match", "0,0,-2,5", "--taper", "5", "--height", "1"}, 2},
      {"NoElementThere", {"--seg-taper", "3,3,5", "--height", "1"}, 1},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels each failure with the case name, because all cases run in one loop.
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"3b", Square(), "-o", In("x.3b"), "--path", "-3,-3,0,0,10,0"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Run(args).status, c.status);
    // All cases share x.3b. A refused run that left a file would fail this check here and in every
    // later case.
    EXPECT_FALSE(std::filesystem::exists(In("x.3b")));
  }
}

}  // namespace
}  // namespace zantor
