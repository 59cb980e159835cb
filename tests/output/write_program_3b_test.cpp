// Whole programs from drawings with defined paths: the compensated square of a single closed path, two
// paths with their jump, the working files of the controller link, an imported program written back,
// and the failures that leave the old file as it was.
#include <gtest/gtest.h>

#include <string>

#include "cam/path_definition.h"
#include "model/entity_table.h"
#include "output/write_program_3b.h"
#include "replay_3b.h"
#include "support/test_support.h"

namespace zantor {
namespace {

class WriteProgramTest : public test::DocFixture, public testing::Test {
 protected:
  void AddSquare(double x0, double y0, double size) {
    AddLine(*doc, x0, y0, x0 + size, y0);
    AddLine(*doc, x0 + size, y0, x0 + size, y0 + size);
    AddLine(*doc, x0 + size, y0 + size, x0, y0 + size);
    AddLine(*doc, x0, y0 + size, x0, y0);
  }
  int32_t DefinePath(Point thread, Point cutIn, Point direction, double offsetUm, int32_t side) {
    return DefinePathFromClicks(*doc, state, {thread, cutIn, direction, offsetUm, side});
  }
  std::string Write(const std::string& name) {
    EXPECT_EQ(WriteProgram3B(*doc, dir / name), kProgramWritten);
    return test::ReadFileBytes(dir / name);
  }

  PathDefinition state;
};

// The 10 x 10 square run counter-clockwise from its corner at the origin, compensated 100 um to one side:
// the lead-in ends at the joint of the first and last offset sides, where the return line starts.
TEST_F(WriteProgramTest, SquareCompensatedOutsideAndInsideStartsAndEndsAtTheCornerJoint) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2, -1}, {0, 0}, {10, 0}, 100, 1), 0);
  EXPECT_EQ(Write("outside.3b"),
            "N0001 B   1900 B    900 B   1900 GX L1 \r\n"
            "N0002 B      0 B      0 B  10200 GX L1 \r\n"
            "N0003 B      0 B      0 B  10200 GY L2 \r\n"
            "N0004 B      0 B      0 B  10200 GX L3 \r\n"
            "N0005 B      0 B      0 B  10200 GY L4 \r\n"
            "N0006 B   1900 B    900 B   1900 GX L3 \r\n"
            "D\r\nD\r\n");
  doc->pathOffsetSide[0] = 0;
  EXPECT_EQ(Write("inside.3b"),
            "N0001 B   2100 B   1100 B   2100 GX L1 \r\n"
            "N0002 B      0 B      0 B   9800 GX L1 \r\n"
            "N0003 B      0 B      0 B   9800 GY L2 \r\n"
            "N0004 B      0 B      0 B   9800 GX L3 \r\n"
            "N0005 B      0 B      0 B   9800 GY L4 \r\n"
            "N0006 B   2100 B   1100 B   2100 GX L3 \r\n"
            "D\r\nD\r\n");
}

TEST_F(WriteProgramTest, SingleOpenPathIsOffsetAsAWholeAndHasNoReturn) {
  AddLine(*doc, 0, 0, 10, 0);
  AddLine(*doc, 10, 0, 10, 5);
  AddLine(*doc, 10, 5, 20, 5);
  ASSERT_EQ(DefinePath({-1, 0}, {0, 0}, {10, 0}, 100, 1), 0);
  ASSERT_EQ(doc->pathOpen[0], 1);
  EXPECT_EQ(Write("open.3b"),
            "N0001 B   1000 B    100 B   1000 GX L4 \r\n"
            "N0002 B      0 B      0 B  10100 GX L1 \r\n"
            "N0003 B      0 B      0 B   5000 GY L2 \r\n"
            "N0004 B      0 B      0 B   9900 GX L1 \r\n"
            "D\r\nD\r\n");
}

TEST_F(WriteProgramTest, TwoPathsJumpFromWhereTheWireIsAndStop) {
  AddSquare(0, 0, 10);
  AddSquare(20, 0, 10);
  ASSERT_EQ(DefinePath({5, 5}, {0, 0}, {10, 0}, 0, 1), 0);
  ASSERT_EQ(DefinePath({25, 5}, {20, 0}, {30, 0}, 0, 1), 1);
  const std::string program = Write("two.3b");
  EXPECT_NE(program.find("N0006 B   5000 B   5000 B   5000 GX L1 \r\nD\r\n"
                         "N0007 B      0 B      0 B  20000 GX L1 \r\nD\r\n"
                         "N0008 B   5000 B   5000 B   5000 GX L3 \r\n"),
            std::string::npos)
      << program;
  EXPECT_EQ(program.substr(program.size() - 6), "D\r\nD\r\n");
  const std::vector<MicroPoint> ends = test::ReplayProgram(program, {5000, 5000});
  EXPECT_EQ(ends.back(), (MicroPoint{25000, 5000}));
}

TEST_F(WriteProgramTest, JumpToANewRowOfArrayCopiesGoesAroundTheDetour) {
  // Three columns, two rows, numbered in a serpentine as the array copy numbers them.
  const Point corners[] = {{0, 0}, {30, 0}, {60, 0}, {60, 20}, {30, 20}, {0, 20}};
  for (const Point c : corners) AddSquare(c.x, c.y, 10);
  for (const Point c : corners) ASSERT_GE(DefinePath(c + Point{5, 5}, c, c + Point{10, 0}, 0, 1), 0);
  doc->copyCountX = 3;
  doc->rowDetour = 5;
  const std::string program = Write("array.3b");
  // After path 2 the wire is back at (65, 5): 5 mm left, up to the next row, 5 mm right, then the stop.
  EXPECT_NE(program.find("D\r\n"
                         "N0021 B      0 B      0 B   5000 GX L3 \r\n"
                         "N0022 B      0 B      0 B  20000 GY L2 \r\n"
                         "N0023 B      0 B      0 B   5000 GX L1 \r\n"
                         "D\r\n"),
            std::string::npos)
      << program;
  EXPECT_EQ(test::ReplayProgram(program, {5000, 5000}).back(), (MicroPoint{5000, 25000}));
}

TEST_F(WriteProgramTest, WorkingProgramCarriesEndPointCommentsAndWritesTheOrigin) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2.0004, -1.0006}, {0, 0}, {10, 0}, 0, 1), 0);
  const std::string program = Write("nc.3b");
  const std::string pad(711 - 6, ' ');
  EXPECT_EQ(program.substr(0, program.find("\r\n")),
            "N0001 B   2000 B   1001 B   2000 GX L1   [" + pad + "2.0000 " + pad + "1.0010]");
  EXPECT_EQ(test::ReadFileBytes(dir / "cord.txt"), "-2.000000\r\n-1.001000\r\n");
}

TEST_F(WriteProgramTest, OtherFilesHaveNoCommentsAndLeaveCordAlone) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2, -1}, {0, 0}, {10, 0}, 0, 1), 0);
  EXPECT_EQ(Write("part.3b").find('['), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "cord.txt"));
}

TEST_F(WriteProgramTest, FailedGenerationLeavesTheOldFile) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2, -1}, {0, 0}, {10, 0}, 0, 1), 0);
  doc->pathCutInX[0] = 50;  // off the outline, and the lead-in line meets nothing
  doc->pathCutInY[0] = 50;
  doc->pathThreadX[0] = 60;
  test::WriteFileBytes(dir / "old.3b", "old");
  EXPECT_EQ(WriteProgram3B(*doc, dir / "old.3b"), kProgramGenerationFailed);
  EXPECT_TRUE(ui.SawMessage("入切点错误，请重新定义加工路径"));
  EXPECT_EQ(test::ReadFileBytes(dir / "old.3b"), "old");
}

TEST_F(WriteProgramTest, UnwritableFileShowsTheMessage) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2, -1}, {0, 0}, {10, 0}, 0, 1), 0);
  EXPECT_EQ(WriteProgram3B(*doc, dir / "missing" / "a.3b"), kProgramNotWritten);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "警告");
  EXPECT_EQ(ui.messages[0].text, "文件打开错误!");
}

/// The program without its end-point comments, and a check that every block has one.
std::string WithoutComments(const std::string& program) {
  std::string out;
  for (const std::string& line : test::ProgramLines(program)) {
    const size_t comment = line.find("  [");
    EXPECT_TRUE(line[0] != 'N' || comment != std::string::npos) << line;
    out += line.substr(0, comment) + "\n";
  }
  return out;
}

TEST_F(WriteProgramTest, DieOfTwoPassesIntroducesEachPassAndStepsBetweenThem) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({5, 5}, {0, 0}, {10, 0}, 100, 0), 0);  // inside
  doc->punchDieMode = 2;
  doc->passCount = 2;
  doc->passOffsetUm[0] = 130;
  doc->passOffsetUm[1] = 100;
  doc->passParams[0][0] = 32, doc->passParams[0][1] = 8, doc->passParams[0][9] = 5;
  doc->passParams[1][0] = 12, doc->passParams[1][1] = 4, doc->passParams[1][9] = 7;
  doc->powerTubeMask[0] = 0b10110111;
  doc->powerTubeMask[1] = 0b11;
  const std::string program = Write("die.3b");
  EXPECT_EQ(WithoutComments(program),
            "D\n"
            "N0001 B      0 B      0 B      1 GX L1 \n"  // marker of pass 1
            "N0002 B      0 B      0 B      1 GX L3 \n"
            "times:1 32 8 6 5\n"
            "N0003 B   4870 B   4870 B   4870 GX L3 \n"  // lead-in to element 1 of pass 0
            "N0004 B      0 B      0 B   9740 GX L1 \n"
            "N0005 B      0 B      0 B   9740 GY L2 \n"
            "N0006 B      0 B      0 B   9740 GX L3 \n"
            "N0007 B      0 B      0 B   9740 GY L4 \n"
            "D\n"
            "N0008 B      0 B      0 B      2 GX L1 \n"
            "N0009 B      0 B      0 B      2 GX L3 \n"
            "times:2 12 4 2 7\n"
            "N0010 B     30 B     30 B     30 GX L3 \n"  // from the end of pass 0 to the end of pass 1
            "N0011 B      0 B      0 B   9800 GY L2 \n"  // pass 1 backward: clockwise
            "N0012 B      0 B      0 B   9800 GX L1 \n"
            "N0013 B      0 B      0 B   9800 GY L4 \n"
            "N0014 B      0 B      0 B   9800 GX L3 \n"
            "D\n"
            "D\n");
  const std::string pad(711 - 6, ' ');
  // Comments are relative to the origin, the threading point.
  EXPECT_NE(program.find("N0001 B      0 B      0 B      1 GX L1   [" + pad + "0.0010 " + pad + "0.0000]"),
            std::string::npos);
}

TEST_F(WriteProgramTest, PunchLeavesTheTabUntilTheExtraPassCutsItOff) {
  AddSquare(0, 0, 10);
  ASSERT_EQ(DefinePath({-2, -1}, {0, 0}, {10, 0}, 100, 1), 0);  // outside
  doc->punchDieMode = 1;
  doc->passCount = 2;
  doc->passOffsetUm[0] = 120;
  doc->passOffsetUm[1] = 100;
  doc->passOffsetUm[kCutOffOffsetIndex] = 130;
  doc->cutOffMode = 0;
  doc->cutBackX = doc->cutBackY = 10;  // the tab is the third and fourth side
  doc->cutBackSlot = 3;
  EXPECT_EQ(WithoutComments(Write("punch.3b")),
            "D\n"
            "N0001 B      0 B      0 B      1 GX L1 \n"
            "N0002 B      0 B      0 B      1 GX L3 \n"
            "times:1 0 0 0 0\n"
            "N0003 B   1880 B    880 B   1880 GX L1 \n"
            "N0004 B      0 B      0 B  10240 GX L1 \n"
            "N0005 B      0 B      0 B  10240 GY L2 \n"
            "D\n"
            "N0006 B      0 B      0 B      2 GX L1 \n"
            "N0007 B      0 B      0 B      2 GX L3 \n"
            "times:2 0 0 0 0\n"
            "N0008 B     20 B     20 B     20 GX L3 \n"
            "N0009 B      0 B      0 B  10200 GY L4 \n"  // back along the first two sides
            "N0010 B      0 B      0 B  10200 GX L3 \n"
            "D\n"                                        // the tab, by the extra pass at 130 um
            "N0011 B      0 B      0 B      1 GX L1 \n"
            "N0012 B      0 B      0 B      1 GX L3 \n"
            "N0013 B     30 B     30 B     30 GX L3 \n"
            "N0014 B      0 B      0 B  10260 GY L2 \n"  // two passes: backward
            "N0015 B      0 B      0 B  10260 GX L1 \n"
            "D\n"
            "D\n");
}

TEST_F(WriteProgramTest, ImportedProgramIsWrittenBackWithItsStops) {
  std::filesystem::create_directories(dir / "work");
  test::WriteFileBytes(dir / "work" / "ssl.3b", "N0001 B 3000 B 4000 B 4000 GY L1\nD\nN0002 B 0 B 0 B 1000 GX L1");
  AddLine(*doc, 0, 0, 3, 4);
  doc->nextSlot = 3;  // slot 2 stays empty: the stop the importer kept
  AddLine(*doc, 3, 4, 4, 4);
  doc->programImportShown = 1;
  EXPECT_EQ(Write("back.3b"), "N0001 B 3000 B 4000 B 4000 GY L1\r\nD\r\nN0002 B 0 B 0 B 1000 GX L1\r\nD\r\n");
  EXPECT_EQ(test::ReadFileBytes(dir / "cord.txt"), "0\r\n0\r\n");
  const std::string pad(711 - 6, ' ');
  EXPECT_EQ(test::ReadFileBytes(dir / "nc.3b"),
            "N0001 B   3000 B   4000 B   4000 GY L1   [" + pad + "3.0000 " + pad + "4.0000]\r\n"
            "D\r\n"
            "N0002 B      0 B      0 B   1000 GX L1   [" + pad + "4.0000 " + pad + "4.0000]\r\n"
            "D\r\nD\r\n");
}

}  // namespace
}  // namespace zantor
