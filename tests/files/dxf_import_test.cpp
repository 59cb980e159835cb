// DXF import: files written by another program import to the geometry that program meant, and the
// reader copes with the ways real files differ (line ends, blanks, versions, units, blocks, damage).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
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
  // curves counts ellipses and splines; when it is nonzero the four element counts are not
  // compared and the length and box tolerances widen.
  int32_t lines, ccwArcs, cwArcs, circles, curves;
  double length;
  Box box;
  // notImported is compared with the sum NotImportedCount takes from the echoes, and points with
  // the document's pointCount.
  int64_t notImported;
  int32_t points;
};

// Blank lines and lines starting with '#' are skipped, and every other line becomes one row, split
// on whitespace in the column order of the extraction below.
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
  // Captures the digits just before each 个: for the line named above, the matches 2 and 1 give a
  // sum of 3.
  static const std::regex kCount("([0-9]+)个");
  // Only the first echo holding both markers is summed, and any later such echo is not read.
  for (const std::string& echo : ui.echoes) {
    if (echo.find("个") == std::string::npos || echo.find("未导入") == std::string::npos) continue;
    int64_t sum = 0;
    for (std::sregex_iterator it(echo.begin(), echo.end(), kCount), end; it != end; ++it) sum += std::stoll((*it)[1]);
    return sum;
  }
  return 0;
}

// DXF text from its lines (group codes and values), joined by the given line end.
std::string DxfText(std::initializer_list<std::string_view> lines, std::string_view eol = "\n") {
  std::string text;
  // Every line, the last included, is followed by eol, so pieces built separately and concatenated
  // never run together.
  for (std::string_view line : lines) (text += line) += eol;
  return text;
}

// An ENTITIES section holding the given entities (each its DxfText), and the end of the file.
std::string EntitiesFile(std::initializer_list<std::string> entities) {
  std::string text = DxfText({"0", "SECTION", "2", "ENTITIES"});
  for (const std::string& entity : entities) text += entity;
  // EOF follows ENDSEC directly, and the tests that import this text alone show that no HEADER or
  // BLOCKS section is needed.
  return text + DxfText({"0", "ENDSEC", "0", "EOF"});
}

std::string LineEntity(double xs, double ys, double xe, double ye) {
  // The entity is on layer 0 (group 8). std::to_string writes six decimals, so LineEntity(0, 0, 2,
  // 0) writes the end x as "2.000000".
  return DxfText({"0", "LINE", "8", "0", "10", std::to_string(xs), "20", std::to_string(ys), "11", std::to_string(xe),
                  "21", std::to_string(ye)});
}

class DxfImportTest : public test::ImportFixture {
 protected:
  // Every import goes into the fixture's one document and replaces what the previous import
  // loaded, which is why the looped cases can each expect exactly one occupied slot.
  LoadStatus Import(std::string_view text) { return ImportFixture::Import(text, "drawing.dxf"); }
  // Counts only the slots that hold an entity, across the whole table.
  int32_t Occupied() const {
    int32_t count = 0;
    for (const EntityRecord& e : doc->entities) count += e.Occupied();
    return count;
  }
};

TEST_F(DxfImportTest, FilesOfAnotherProgramImportAsItsWriterMeantThem) {
  const std::vector<Expected> rows = ReadExpected();
  ASSERT_GE(rows.size(), 15u);
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.file);
    // A fresh fixture for each row keeps one file's entities, echoes and point count out of the
    // next.
    test::DocFixture fresh;
    ASSERT_EQ(LoadFile(*fresh.doc, kDxfFixtures / e.file), LoadStatus::Loaded);
    const test::DrawingSummary s = test::Summarise(*fresh.doc);
    // Ellipses and splines come in as chains of fitted arcs and lines: their pieces are not counted,
    // and their length (1e-4 of it) and extent (0.002 mm) are compared within the fitting's own accuracy.
    const double tolerance = e.curves ? 0.002 : 0.001;
    if (!e.curves) {
      EXPECT_EQ(s.lines, e.lines);
      EXPECT_EQ(s.ccwArcs, e.ccwArcs);
      EXPECT_EQ(s.cwArcs, e.cwArcs);
      EXPECT_EQ(s.circles, e.circles);
    }
    // For curves the length tolerance is relative, so a drawing 300 mm long may be 0.03 mm off.
    // Without curves it is a flat 0.001 mm.
    EXPECT_NEAR(s.length, e.length, e.curves ? e.length * 1e-4 : 0.001);
    EXPECT_NEAR(s.box.xmin, e.box.xmin, tolerance);
    EXPECT_NEAR(s.box.ymin, e.box.ymin, tolerance);
    EXPECT_NEAR(s.box.xmax, e.box.xmax, tolerance);
    EXPECT_NEAR(s.box.ymax, e.box.ymax, tolerance);
    EXPECT_EQ(NotImportedCount(fresh.ui), e.notImported);
    EXPECT_EQ(fresh.doc->pointCount, e.points);
  }
}

TEST_F(DxfImportTest, ReadsEveryLineEndAndCodeStyleAndStopsAtTheEndOfFile) {
  // Values in other number forms: an explicit plus sign and an exponent must still read as 4 and
  // 6.
  const std::string_view line[] = {"0", "LINE", "10", "1.5", "20", "2", "11", "+4", "21", "6.0E0"};
  struct Case {
    const char* name;
    std::string text;
  };
  // The body uses DxfText's plain \n ends. The CR LF case is written out by hand, because the eol
  // argument would apply to every line.
  const std::string body = DxfText({line[0], line[1], line[2], line[3], line[4], line[5], line[6], line[7], line[8], line[9]});
  // Every case holds the same LINE from (1.5, 2) to (4, 6). In the EOF case, the second LINE
  // written after EOF must not appear. In the last case, EOF ends the file with no ENDSEC.
  const Case cases[] = {
      {"LF, codes without blanks", "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n"},
      {"CR LF, codes right-justified", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n1.5\r\n 20\r\n2\r\n"
                                       " 11\r\n4\r\n 21\r\n6\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"},
      {"blanks around values, no line end at the end", "0\nSECTION\n2\nENTITIES\n" + body + "0 \nENDSEC\n0\n  EOF"},
      {"anything after EOF is not read", "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n" +
                                             LineEntity(0, 0, 100, 100) + "garbage\n\x01\x02"},
      {"no section end before EOF", "0\nSECTION\n2\nENTITIES\n" + body + "0\nEOF\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(c.text), LoadStatus::Loaded);
    ASSERT_EQ(Occupied(), 1);
    EXPECT_EQ(Slot(1).kind, EntityKind::Line);
    EXPECT_EQ(Slot(1).origin, 1);
    EXPECT_EQ(Slot(1).Start(), (Point{1.5, 2}));
    EXPECT_EQ(Slot(1).End(), (Point{4, 6}));
  }
}

TEST_F(DxfImportTest, ArcsCirclesAndTheTooLargeRadiusRule) {
  struct Case {
    const char* name;
    std::string entity;
    EntityKind kind;
    Point start, end;
  };
  // Worked case: centre (10, 0), radius 2, from 270 to 90 degrees runs counterclockwise through 0,
  // so the arc starts at (10, -2) and ends at (10, 2). A closed arc and a circle both start at the
  // leftmost point, x 5 - 3 = 2, so the start angle 30 is not kept. The 20000 arc becomes the
  // chord between its 89 and 91 degree points, about 698 long near y 7.
  const Case cases[] = {
      {"small arc with subclass markers",
       DxfText({"0", "ARC", "100", "AcDbEntity", "100", "AcDbCircle", "10", "0", "20", "0", "40", "0.5", "100",
                "AcDbArc", "50", "0", "51", "90"}),
       EntityKind::ArcCcw, {0.5, 0}, {0, 0.5}},
      {"arc without markers, end angle below the start angle",
       DxfText({"0", "ARC", "10", "10", "20", "0", "40", "2", "50", "270", "51", "90"}), EntityKind::ArcCcw, {10, -2},
       {10, 2}},
      {"radius above the largest arc: its chord, with or without markers",
       DxfText({"0", "ARC", "10", "0", "20", "-19990", "40", "20000", "50", "89", "51", "91"}), EntityKind::Line,
       {20000 * std::cos(89 * std::numbers::pi / 180), -19990 + 20000 * std::sin(89 * std::numbers::pi / 180)},
       {20000 * std::cos(91 * std::numbers::pi / 180), -19990 + 20000 * std::sin(91 * std::numbers::pi / 180)}},
      {"equal start and end angles close the circle",
       DxfText({"0", "ARC", "10", "5", "20", "5", "40", "3", "50", "30", "51", "30"}), EntityKind::ArcCcw, {2, 5}, {2, 5}},
      {"circle: full, starting at its leftmost point", DxfText({"0", "CIRCLE", "10", "5", "20", "5", "40", "3"}),
       EntityKind::ArcCcw, {2, 5}, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(EntitiesFile({c.entity})), LoadStatus::Loaded);
    ASSERT_EQ(Occupied(), 1);
    EXPECT_EQ(Slot(1).kind, c.kind);
    EXPECT_NEAR(Slot(1).Start().x, c.start.x, 1e-9);
    EXPECT_NEAR(Slot(1).Start().y, c.start.y, 1e-9);
    EXPECT_NEAR(Slot(1).End().x, c.end.x, 1e-9);
    EXPECT_NEAR(Slot(1).End().y, c.end.y, 1e-9);
  }
  // A circle too large for the table has no chord to come in as.
  ASSERT_EQ(Import(EntitiesFile({DxfText({"0", "CIRCLE", "10", "0", "20", "0", "40", "9999.9995"})})), LoadStatus::Loaded);
  EXPECT_EQ(Occupied(), 0);
}

TEST_F(DxfImportTest, UnitsFollowTheFileUnlessTheSettingOverridesThem) {
  const auto file = [](const char* units) {
    return DxfText({"0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", units, "9", "$MEASUREMENT", "70", "1", "0",
                    "ENDSEC"}) +
           EntitiesFile({LineEntity(0, 0, 2, 0)});
  };
  struct Case {
    const char* name;
    const char* insUnits;
    DxfUnits setting;
    double length;
    const char* echo;  // nullptr: nothing printed
  };
  // Scaling the 2-unit line gives inches 2 × 25.4 = 50.8, feet 2 × 304.8 = 609.6, centimetres 20
  // and metres 2000. The Millimetres setting keeps 2 even for an inch file.
  const Case cases[] = {
      {"millimetres", "4", DxfUnits::Auto, 2, nullptr},
      {"no units given", "0", DxfUnits::Auto, 2, nullptr},
      {"inches", "1", DxfUnits::Auto, 50.8, "DXF文件的单位为英寸, 已换算为毫米."},
      {"feet", "2", DxfUnits::Auto, 609.6, "DXF文件的单位为英尺, 已换算为毫米."},
      {"centimetres", "5", DxfUnits::Auto, 20, "DXF文件的单位为厘米, 已换算为毫米."},
      {"metres", "6", DxfUnits::Auto, 2000, "DXF文件的单位为米, 已换算为毫米."},
      {"inches read as millimetres", "1", DxfUnits::Millimetres, 2, "DXF文件的单位为英寸, 按设置以毫米读入."},
      {"millimetres read as inches", "4", DxfUnits::Inches, 50.8, "DXF文件按设置以英寸读入, 已换算为毫米."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Echoes and the units setting carry over from case to case in the shared fixture, so both are
    // reset before each import.
    ui.echoes.clear();
    doc->settings.dxfUnits = c.setting;
    ASSERT_EQ(Import(file(c.insUnits)), LoadStatus::Loaded);
    EXPECT_DOUBLE_EQ(Slot(1).End().x, c.length);
    if (c.echo) EXPECT_TRUE(ui.SawEcho(c.echo));
    else EXPECT_TRUE(ui.echoes.empty());
  }
}

TEST_F(DxfImportTest, RefusesABinaryFileAndKeepsTheDrawing) {
  ASSERT_EQ(Import(EntitiesFile({LineEntity(0, 0, 1, 1)})), LoadStatus::Loaded);
  // The length argument is needed because the literal holds NUL bytes, which would end a C-string
  // constructor early.
  const std::string binary("AutoCAD Binary DXF\r\n\x1a\0\0\x02SECTION", 30);
  EXPECT_EQ(Import(binary), LoadStatus::Refused);
  EXPECT_TRUE(ui.SawMessage("不是文本格式的DXF文件"));
  // The refused import leaves the earlier LINE in place.
  EXPECT_EQ(Occupied(), 1);
  EXPECT_EQ(Slot(1).End(), (Point{1, 1}));
}

TEST_F(DxfImportTest, ADamagedFileKeepsWhatCameBeforeTheDamageAndSaysWhere) {
  // The damage is the group code "1O", written with a letter O. After four lines of section start
  // and twelve lines of the first LINE, it is the 19th line of the text, which is the line the
  // echo names.
  const std::string text = EntitiesFile({LineEntity(0, 0, 1, 1), DxfText({"0", "LINE", "1O", "5"}), LineEntity(2, 2, 3, 3)});
  ASSERT_EQ(Import(text), LoadStatus::Loaded);
  // Only the first LINE survives, and the one after the damage is not read.
  EXPECT_EQ(Occupied(), 1);
  EXPECT_TRUE(ui.SawEcho("DXF文件第19行不是组码, 其后内容未导入."));
}

TEST_F(DxfImportTest, AFullTableIsReportedOnce) {
  std::string entities;
  // One line per row y = i, 50 more than the table holds. The text ends with EOF and no ENDSEC.
  for (int i = 0; i < kMaxEntitySlot + 50; ++i) entities += LineEntity(0, i, 1, i);
  ASSERT_EQ(Import(DxfText({"0", "SECTION", "2", "ENTITIES"}) + entities + DxfText({"0", "EOF"})), LoadStatus::Loaded);
  EXPECT_EQ(Occupied(), kMaxEntitySlot);
  // The table-full message appears once, not once per dropped line.
  EXPECT_EQ(std::count_if(ui.messages.begin(), ui.messages.end(), [](const auto& m) { return m.text == "图段太多!"; }), 1);
}

// A BLOCKS section with the given blocks, each a name and its entity lines.
std::string BlocksSection(std::initializer_list<std::pair<std::string, std::string>> blocks) {
  std::string text = DxfText({"0", "SECTION", "2", "BLOCKS"});
  for (const auto& [name, entities] : blocks)
    text += DxfText({"0", "BLOCK", "2", name, "10", "0", "20", "0"}) + entities + DxfText({"0", "ENDBLK"});
  return text + DxfText({"0", "ENDSEC"});
}

std::string InsertEntity(const std::string& name, const char* rows = "1", const char* columns = "1") {
  // Groups 70 and 71 are the column and row counts, and 44 and 45 their spacings of 1. With the
  // defaults, a single copy is placed.
  return DxfText({"0", "INSERT", "2", name, "10", "0", "20", "0", "70", columns, "71", rows, "44", "1", "45", "1"});
}

TEST_F(DxfImportTest, InsertsThatCannotBeExpandedAreReportedAndTheRestComesIn) {
  std::string chain;  // B0 inserts B1 inserts ... B39, each adding a line
  std::vector<std::pair<std::string, std::string>> blocks;
  // B39 is the last block and inserts nothing.
  for (int i = 0; i < 40; ++i)
    chain += DxfText({"0", "BLOCK", "2", "B" + std::to_string(i)}) + LineEntity(i, 0, i, 1) +
             (i < 39 ? InsertEntity("B" + std::to_string(i + 1)) : "") + DxfText({"0", "ENDBLK"});
  const std::string deep = DxfText({"0", "SECTION", "2", "BLOCKS"}) + chain + DxfText({"0", "ENDSEC"}) +
                           EntitiesFile({InsertEntity("B0"), InsertEntity("MISSING")});
  ASSERT_EQ(Import(deep), LoadStatus::Loaded);
  EXPECT_EQ(Occupied(), 32);  // inserts nest 32 deep
  EXPECT_TRUE(ui.SawEcho("图块嵌套过深或内容过多, 部分未导入."));
  // The insert of an undefined block is counted in the same echo as other entities that were not
  // imported.
  EXPECT_TRUE(ui.SawEcho("1个INSERT未导入."));

  // A block that inserts itself, named in GBK as files before 2007 name it.
  ui.echoes.clear();
  ASSERT_EQ(Import(BlocksSection({{"\xB2\xE2", LineEntity(0, 0, 1, 0) + InsertEntity("\xB2\xE2")}}) +
                   EntitiesFile({InsertEntity("\xB2\xE2"), LineEntity(0, 5, 1, 5)})),
            LoadStatus::Loaded);
  // The self-inserting block contributes nothing, not even its own line, so only the line at y 5
  // comes in.
  EXPECT_EQ(Occupied(), 1);
  EXPECT_TRUE(ui.SawEcho("图块\"测\"包含自身, 未导入."));

  // 1000 x 1000 x 1000 placements of a line: cut off after a bounded amount of work.
  ui.echoes.clear();
  // Three nested levels of 1000 × 1000 arrays would place 10^9 lines, and the import stops once
  // the table is full.
  const std::string wide = BlocksSection({{"LEAF", LineEntity(0, 0, 1, 0)},
                                          {"MID", InsertEntity("LEAF", "1000", "1000")},
                                          {"TOP", InsertEntity("MID", "1000", "1000")}}) +
                           EntitiesFile({InsertEntity("TOP", "1000", "1000")});
  ASSERT_EQ(Import(wide), LoadStatus::Loaded);
  EXPECT_EQ(Occupied(), kMaxEntitySlot);
  EXPECT_TRUE(ui.SawEcho("图块嵌套过深或内容过多, 部分未导入."));
}

}  // namespace
}  // namespace zantor
