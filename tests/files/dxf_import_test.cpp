// DXF import: files written by another program import to the geometry that program meant, and the
// reader copes with the ways real files differ (line ends, blanks, versions, units, blocks, damage).
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/load_file.h"
#include "import_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

const fs::path kDxfFixtures = fs::path(ZANTOR_FIXTURES) / "dxf";

// One row of expected.txt, measured by the writing program itself.
struct Expected {
  std::string file;
  int32_t lines, ccwArcs, cwArcs, circles, curves;
  double length;
  Box box;
  int64_t notImported;
  int32_t points;
};

std::vector<Expected> ReadExpected() {
  std::ifstream in(kDxfFixtures / "expected.txt");
  std::vector<Expected> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Expected e;
    fields >> e.file >> e.lines >> e.ccwArcs >> e.cwArcs >> e.circles >> e.curves >> e.length >> e.box.xmin >>
        e.box.ymin >> e.box.xmax >> e.box.ymax >> e.notImported >> e.points;
    rows.push_back(e);
  }
  return rows;
}

// The sum of the counts in the command-line line "2个TEXT、1个POINT未导入.", 0 when there is none.
int64_t NotImportedCount(const RecordingUi& ui) {
  static const std::regex kCount("([0-9]+)个");
  for (const std::string& echo : ui.echoes) {
    if (echo.find("个") == std::string::npos || echo.find("未导入") == std::string::npos) continue;
    int64_t sum = 0;
    for (std::sregex_iterator it(echo.begin(), echo.end(), kCount), end; it != end; ++it) sum += std::stoll((*it)[1]);
    return sum;
  }
  return 0;
}

class DxfImportTest : public ::testing::Test, public test::DocFixture {
 protected:
  LoadStatus Import(std::string_view text, const char* name = "drawing.dxf") {
    const fs::path path = dir / name;
    test::WriteFileBytes(path, text);
    return LoadFile(*doc, path);
  }
};

TEST_F(DxfImportTest, FilesOfAnotherProgramImportAsItsWriterMeantThem) {
  const std::vector<Expected> rows = ReadExpected();
  ASSERT_GE(rows.size(), 15u);
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.file);
    test::DocFixture fresh;
    ASSERT_EQ(LoadFile(*fresh.doc, kDxfFixtures / e.file), LoadStatus::Loaded);
    const test::DrawingSummary s = test::Summarise(*fresh.doc);
    // Ellipses and splines come in as chains of fitted arcs and lines: their pieces are not counted,
    // and their length and extent are compared within the fitting's own accuracy.
    const double tolerance = e.curves ? 0.01 : 0.001;
    if (!e.curves) {
      EXPECT_EQ(s.lines, e.lines);
      EXPECT_EQ(s.ccwArcs, e.ccwArcs);
      EXPECT_EQ(s.cwArcs, e.cwArcs);
      EXPECT_EQ(s.circles, e.circles);
    }
    EXPECT_NEAR(s.length, e.length, e.curves ? e.length * 1e-4 : 0.001);
    EXPECT_NEAR(s.box.xmin, e.box.xmin, tolerance);
    EXPECT_NEAR(s.box.ymin, e.box.ymin, tolerance);
    EXPECT_NEAR(s.box.xmax, e.box.xmax, tolerance);
    EXPECT_NEAR(s.box.ymax, e.box.ymax, tolerance);
    EXPECT_EQ(NotImportedCount(fresh.ui), e.notImported);
    EXPECT_EQ(fresh.doc->pointCount, e.points);
  }
}

}  // namespace
}  // namespace zantor
