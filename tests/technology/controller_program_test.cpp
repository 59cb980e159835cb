// main.nc of whole drawings: the sequences of a die, a punch cut off once, two paths, an open path and
// passes of differing length; pause records; and the failures that write nothing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../cam/cam_test_support.h"
#include "cam/path_definition.h"
#include "cam/upper_lower.h"
#include "model/entity_table.h"
#include "output/write_program_3b.h"
#include "support/test_support.h"
#include "technology/controller_program.h"
#include "technology/controller_records.h"

namespace zantor {
namespace {

/// One line of main.nc split into its record type and seven numbers.
struct Record {
  int32_t type = 0;
  std::array<double, 7> v{};

  Point Start() const { return {v[kXs], v[kYs]}; }
  Point End() const { return {v[kXe], v[kYe]}; }
};

std::vector<Record> Records(const std::string& text) {
  std::vector<Record> records;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t end = text.find("\r\n", begin);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    std::istringstream line(text.substr(begin, end - begin));
    Record r;
    line >> r.type;
    for (double& value : r.v) line >> value;
    EXPECT_TRUE(line && (line >> std::ws).eof()) << text.substr(begin, end - begin);
    records.push_back(r);
    begin = end + 2;
  }
  return records;
}

/// The record types in file order, with headers as 800 + pass number and pauses as 700 + type.
std::vector<int32_t> Shape(const std::vector<Record>& records) {
  std::vector<int32_t> shape;
  for (const Record& r : records)
    shape.push_back(r.type == kPassHeaderRecord ? 800 + static_cast<int32_t>(r.v[0])
                    : r.type == kPauseRecord     ? 700 + static_cast<int32_t>(r.v[0])
                                                 : r.type);
  return shape;
}

class ControllerProgramTest : public test::DocFixture, public testing::Test {
 protected:
  ControllerProgramTest() { std::filesystem::create_directories(dir / "work"); }

  void Die(std::initializer_list<int32_t> offsetsUm) {
    doc->punchDieMode = 2;
    doc->passCount = static_cast<int32_t>(offsetsUm.size());
    std::copy(offsetsUm.begin(), offsetsUm.end(), doc->passOffsetUm.begin());
    for (int32_t k = 0; k < kPassCount; ++k)
      for (int32_t c = 0; c < 5; ++c) doc->passParams[k][c] = 10 * (k + 1) + c;
  }
  std::vector<Record> Program() {
    const std::optional<std::string> text = ControllerProgramText(*doc);
    EXPECT_TRUE(text.has_value());
    return text ? Records(*text) : std::vector<Record>{};
  }
  /// The square's path cut inside from its corner at the origin, threaded at its centre.
  void SquareDiePath(double x0 = 0) {
    test::StorePolyline(*doc, {{x0, 0}, {x0 + 10, 0}, {x0 + 10, 10}, {x0, 10}}, true);
    ASSERT_GE(test::DefinePath(*doc, state, {x0 + 5, 5}, {x0, 0}, Point{x0 + 10, 0}, 100, 0), 0);
  }

  PathDefinition state;
};

TEST_F(ControllerProgramTest, DieOfTwoPassesRunsTheSecondBackwardAndReturnsToTheThreadingPoint) {
  SquareDiePath();
  Die({130, 100});
  const std::vector<Record> r = Program();
  EXPECT_EQ(Shape(r), (std::vector<int32_t>{801, 1, 1, 1, 1, 1, 700, 802, 1, 1, 1, 1, 1}));
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[0].v[1], 10);  // the header of pass 1 carries row 0: 脉宽 10 ... 单双向 14, then 0
  EXPECT_EQ(r[0].v[5], 14);
  EXPECT_EQ(r[0].v[6], 0);
  EXPECT_EQ(r[7].v[1], 20);  // pass 2, row 1
  test::ExpectNear(r[1].Start(), {5, 5});
  test::ExpectNear(r[1].End(), {0.13, 0.13});
  // Pass 1 backward: each element of the pass table reversed, its line constant negated.
  const std::vector<ElementRecord>& pass1 = doc->passes[1];
  ASSERT_EQ(pass1.size(), 5u);
  for (int32_t n = 0; n < 4; ++n) {
    const ElementRecord& e = pass1[4 - n];
    const Record& written = r[8 + n];
    test::ExpectNear(written.Start(), e.End());
    test::ExpectNear(written.End(), e.Start());
    EXPECT_NEAR(written.v[kC], -e.geom[kC], 1e-9);
    EXPECT_NEAR(written.v[kA], e.geom[kA], 1e-9);
  }
  // The lead-out starts where pass 1 ended and goes back to the threading point.
  test::ExpectNear(r[12].Start(), r[11].End());
  test::ExpectNear(r[12].End(), {5, 5});
}

TEST_F(ControllerProgramTest, PunchOfThreePassesCutOffOnceEndsWithTheExtraPassForward) {
  test::StoreSquare(*doc);
  ASSERT_EQ(test::DefinePath(*doc, state, {-2, -1}, {0, 0}, Point{10, 0}, 100, 1), 0);  // outside
  Die({150, 120, 100});
  doc->punchDieMode = 1;
  doc->cutOffMode = 0;
  doc->passOffsetUm[kCutOffOffsetIndex] = 130;
  doc->passParams[3] = {41, 42, 43, 44, 45};  // the cut-off row of the process table
  doc->cutBackX = doc->cutBackY = 10;         // the tab is the third and fourth side
  doc->cutBackSlot = 3;
  const std::vector<Record> r = Program();
  // Sides 1-2 forward, backward, forward; a stop; the tab by the extra pass (header 4, row 3) forward.
  EXPECT_EQ(Shape(r), (std::vector<int32_t>{801, 1, 1, 1, 802, 1, 1, 803, 1, 1, 700, 804, 1, 1, 700}));
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r[11].v[1], 41);
  EXPECT_EQ(r[11].v[5], 45);
  EXPECT_EQ(r[12].Start(), doc->passes[3][doc->passCutBackIndex[3]].Start());  // forward from the tab's start
  EXPECT_EQ(r[13].End(), doc->passes[3].back().End());
}

TEST_F(ControllerProgramTest, TabCutByEveryPassTakesEachPassHeader) {
  test::StoreSquare(*doc);
  ASSERT_EQ(test::DefinePath(*doc, state, {-2, -1}, {0, 0}, Point{10, 0}, 100, 1), 0);
  Die({150, 120, 100});
  doc->punchDieMode = 1;
  doc->cutOffMode = 1;
  doc->cutBackX = doc->cutBackY = 10;
  doc->cutBackSlot = 3;
  EXPECT_EQ(Shape(Program()), (std::vector<int32_t>{801, 1, 1, 1, 802, 1, 1, 803, 1, 1, 700, 801, 1, 1, 802, 1, 1,
                                                    803, 1, 1, 700}));
}

TEST_F(ControllerProgramTest, TwoPathsAreJoinedByTheJumpBetweenTwoStops) {
  SquareDiePath(0);
  SquareDiePath(20);
  Die({100});
  const std::vector<Record> r = Program();
  EXPECT_EQ(Shape(r), (std::vector<int32_t>{801, 1, 1, 1, 1, 1, 700, 1, 700, 1, 700, 801, 1, 1, 1, 1, 1, 700, 1}));
  ASSERT_EQ(r.size(), 19u);
  test::ExpectNear(r[9].Start(), r[7].End());  // from where the wire stands, the first threading point
  test::ExpectNear(r[9].Start(), {5, 5});
  test::ExpectNear(r[9].End(), {25, 5});
}

TEST_F(ControllerProgramTest, PausePointsNearAnElementEndFollowItsRecord) {
  SquareDiePath();
  Die({100});
  // Pass 0 runs inside at 0.1: its first element ends at (9.9, 0.1).
  doc->pausePointCount = 3;
  doc->pausePointX[0] = 9.9f, doc->pausePointY[0] = 0.4f, doc->pausePointType[0] = 1;   // 0.3 away
  doc->pausePointX[1] = 9.9f, doc->pausePointY[1] = 0.6f, doc->pausePointType[1] = 2;   // 0.5 away
  doc->pausePointX[2] = 9.7f, doc->pausePointY[2] = 0.1f, doc->pausePointType[2] = 50;  // 0.2 away
  const std::vector<Record> r = Program();
  EXPECT_EQ(Shape(r), (std::vector<int32_t>{801, 1, 1, 701, 750, 1, 1, 1, 700, 1}));
}

TEST_F(ControllerProgramTest, EveryPassRunsOverItsOwnElements) {
  // A hole with a corner rounded at 0.12: the first pass at 0.13 loses the arc, the second at 0.1 keeps it.
  test::StorePolyline(*doc, {{10, 0.12}, {10, 10}, {0, 10}, {0, 0}, {9.88, 0}}, false);
  test::StoreArc(*doc, EntityKind::ArcCcw, {9.88, 0.12}, 0.12, -90, 0);
  ASSERT_EQ(test::DefinePath(*doc, state, {5, 5}, {0, 0}, Point{5, 0}, 100, 0), 0);
  Die({130, 100});
  const std::vector<Record> r = Program();
  const auto count = [](const std::vector<ElementRecord>& pass) {
    return std::count_if(pass.begin(), pass.end(), [](const ElementRecord& e) { return e.kind != EntityKind::Empty; });
  };
  const long first = count(doc->passes[0]), second = count(doc->passes[1]);
  ASSERT_NE(first, second);
  // Header, lead-in, pass 0, stop, header, pass 1, lead-out: every element of each pass once.
  ASSERT_EQ(r.size(), static_cast<size_t>(first + second + 5));
  EXPECT_EQ(r[first + 2].type, kPauseRecord);
  EXPECT_EQ(r[first + 3].type, kPassHeaderRecord);
  for (long n = 0; n < second; ++n) test::ExpectNear(r[first + 4 + n].End(), doc->passes[1][second - n].Start());
}

TEST_F(ControllerProgramTest, OpenPathHasNeitherStopAfterThePassNorLeadOut) {
  test::StorePolyline(*doc, {{0, 0}, {10, 0}, {10, 10}}, false);
  doc->contours = {{1, 2}};
  doc->pathCount = 1;
  doc->pathOpen[0] = 1;
  doc->pathContour[0] = 0;
  doc->pathThreadX[0] = -3;
  Die({120, 100});
  const std::vector<Record> r = Program();
  EXPECT_EQ(Shape(r), (std::vector<int32_t>{801, 1, 1, 1, 802, 1, 1}));
  ASSERT_EQ(r.size(), 7u);
  test::ExpectNear(r[1].Start(), {-3, 0});
}

TEST_F(ControllerProgramTest, NothingIsWrittenWhenThePlanPathOrGenerationFails) {
  const auto expectRefused = [this](const char* message) {
    test::WriteFileBytes(dir / "work" / "main.nc", "old");
    ui.messages.clear();
    EXPECT_EQ(WriteControllerProgram(*doc, ControllerProgramPath(dir)), kProgramGenerationFailed);
    EXPECT_TRUE(ui.SawMessage(message)) << message;
    EXPECT_EQ(test::ReadFileBytes(dir / "work" / "main.nc"), "old");
  };
  expectRefused("凸凹模必须选择!");
  Die({100});
  doc->passCount = 11;
  expectRefused("切割次数错误!");
  Die({100});
  expectRefused("没有定义加工路径(请使用开轮廓或加工路径来定义加工路径)!");
  SquareDiePath();  // defining a path forgets the plan
  Die({100});
  doc->pathCutInX[0] = 50;  // off the outline: the lead-in meets nothing
  doc->pathCutInY[0] = 50;
  doc->pathThreadX[0] = 60;
  expectRefused("入切点错误，请重新定义加工路径");
}

TEST_F(ControllerProgramTest, UnwritableFileIsReportedAndLeavesWhatWasThere) {
  SquareDiePath();
  Die({100});
  // main.nc taken by a folder (the rename over it fails), and a work folder that is a file.
  const std::filesystem::path path = ControllerProgramPath(dir);
  std::filesystem::create_directories(path);
  test::WriteFileBytes(path / "keep", "kept");
  EXPECT_EQ(WriteControllerProgram(*doc, path), kProgramNotWritten);
  EXPECT_TRUE(ui.SawMessage("文件打开错误!"));
  EXPECT_EQ(test::ReadFileBytes(path / "keep"), "kept");
  test::WriteFileBytes(dir / "other", "");
  EXPECT_EQ(WriteControllerProgram(*doc, dir / "other" / "main.nc"), kProgramNotWritten);
  EXPECT_EQ(std::filesystem::directory_iterator(dir / "work")->path(), path);  // no temporary file left
}

TEST_F(ControllerProgramTest, ProgramFollowsTheLowerContourWhileTheUpperIsShown) {
  SquareDiePath();
  Die({130, 100});
  const auto lowerShown = std::make_unique<Document>(*doc);
  const std::optional<std::string> expected = ControllerProgramText(*lowerShown);
  ASSERT_TRUE(expected);
  SwapContours(*doc);  // the upper contour (here: nothing) in the editor, the square set aside
  doc->contourView = 1;
  EXPECT_EQ(ControllerProgramText(*doc), expected);
  EXPECT_EQ(doc->contourView, 1);
}

TEST_F(ControllerProgramTest, WrittenFileIsTheText) {
  SquareDiePath();
  Die({100});
  const std::filesystem::path path = ControllerProgramPath(dir);
  ASSERT_EQ(WriteControllerProgram(*doc, path), kProgramWritten);
  const std::string written = test::ReadFileBytes(path);
  EXPECT_EQ(written.substr(0, 22), "8 1 10 11 12 13 14 0\r\n");
  EXPECT_EQ(written, ControllerProgramText(*doc).value());
}

}  // namespace
}  // namespace zantor
