// 3B program import: blocks replayed as the controller counts them, stops kept as empty slots, the
// four layouts, refused Plain blocks, and programs of the 3B writer read back to the geometry written.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cam/path_definition.h"
#include "files/import_3b.h"
#include "files/load_file.h"
#include "geometry/entity_measures.h"
#include "model/entity_table.h"
#include "output/program_3b.h"
#include "output/write_program_3b.h"
#include "import_test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// One micrometre in drawing units: the 3B fields count micrometres, so a field of 3000 reads as 3.
// Doubled, it is the shortest element the read-back tests keep.
constexpr double kMicrometre = 0.001;

// Lines joined by CR LF, as the 3B writer ends them.
std::string Program(std::initializer_list<std::string_view> lines, std::string_view eol = "\r\n") {
  std::string text;
  // Every line, the last one included, gets the ending, so each text ends with it; an empty list
  // gives an empty text.
  for (std::string_view line : lines) (text += line) += eol;
  return text;
}

class Import3BTest : public test::ImportFixture {
 protected:
  LoadStatus Import(std::string_view text) { return ImportFixture::Import(text, "part.3b"); }
  void ExpectPoint(Point actual, Point expected) const {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
  }
  // Kinds of slots 1 .. nextSlot - 1.
  std::vector<EntityKind> Kinds() const {
    std::vector<EntityKind> kinds;
    // Slot 0 is skipped, and empty slots stay in the list, so a stop shows up as kEmpty between
    // the blocks around it.
    for (int32_t s = 1; s < doc->nextSlot; ++s) kinds.push_back(Slot(s).kind);
    return kinds;
  }
};

constexpr EntityKind kLine = EntityKind::Line, kEmpty = EntityKind::Empty, kCcw = EntityKind::ArcCcw,
                     kCw = EntityKind::ArcCw;

TEST_F(Import3BTest, PlainProgramWithAStopBetweenTwoBlocks) {
  for (std::string_view eol : {"\r\n", "\n"}) {
    SCOPED_TRACE(eol.size());
    // First block: 3 along X and 4 along Y, counted 4 along Y in direction L1, so it runs from (0,
    // 0) to (3, 4). The first D becomes slot 2, the second block runs 2 along X to (5, 4), and the
    // closing D D adds no slot.
    ASSERT_EQ(Import(Program({"N0001 B   3000 B   4000 B   4000 GY L1 ", "D", "N0002 B      0 B      0 B   2000 GX L1 ",
                              "D", "D"},
                             eol)),
              LoadStatus::Loaded);
    EXPECT_EQ(Kinds(), (std::vector{kLine, kEmpty, kLine}));
    ExpectPoint(Slot(1).Start(), {0, 0});
    ExpectPoint(Slot(1).End(), {3, 4});
    ExpectPoint(Slot(3).Start(), {3, 4});
    ExpectPoint(Slot(3).End(), {5, 4});
    EXPECT_EQ(Slot(1).origin, 1);
    EXPECT_EQ(doc->programImportShown, 1);
    EXPECT_EQ(doc->currentPath, (dir / "part.3b").string());
  }
}

TEST_F(Import3BTest, ArcsEndWhereTheControllerCountEnds) {
  struct Case {
    const char* name;
    const char* block;
    EntityKind kind;
    Point centre, end;
  };
  // The first two fields and the quadrant place the start relative to the centre, and the count is
  // the travel along the G axis. Three quadrants: the start is (3, 4) from centre (-3, -4), radius
  // 5; counterclockwise the X travel is 3, then 5, then 5, 13 in all, ending 5 below the centre at
  // (-3, -9).
  const Case cases[] = {
      {"quarter arc up to the top", "N0001 B   5000 B      0 B   5000 GY NR1", kCcw, {-5, 0}, {-5, 5}},
      {"full circle from the rightmost point", "N0001 B   5000 B      0 B  20000 GY NR1", kCcw, {-5, 0}, {0, 0}},
      {"full circle from the leftmost point", "N0001 B   5000 B      0 B  20000 GY NR3", kCcw, {5, 0}, {0, 0}},
      {"clockwise quarter from the top", "N0001 B      0 B  10000 B  10000 GY SR1", kCw, {0, -10}, {10, -10}},
      {"half circle counted along Y", "N0001 B  10000 B      0 B  20000 GY NR1", kCcw, {-10, 0}, {-20, 0}},
      {"three quadrants counted along X", "N0001 B   3000 B   4000 B  13000 GX NR1", kCcw, {-3, -4}, {-3, -9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one slot, so each import starts from an empty table rather than
    // adding to the last case's drawing.
    ASSERT_EQ(Import(Program({c.block, "D"})), LoadStatus::Loaded);
    ASSERT_EQ(Kinds(), std::vector{c.kind});
    ExpectPoint(Slot(1).Centre(), c.centre);
    ExpectPoint(Slot(1).Start(), {0, 0});
    ExpectPoint(Slot(1).End(), c.end);
  }
}

TEST_F(Import3BTest, LayoutsStopsAndSkippedLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<EntityKind> kinds;
    Point lastEnd;
  };
  // The ORIGIN is (10, 20). The Star arc ends at its ";4.9,25.1" less this origin, (-5.1, 5.1),
  // not at the counted (-5, 5), so the 1 mm line after the stop ends at (-4.1, 5.1).
  const std::string starHeader = Program({"*3B program", "*", "*", "*"}) + "ORIGIN        10.000         20.000\r\n";
  const std::string bracketFirst = "N0001 B10000 B5000 B10000 GX L1    [ 110.0000  205.0000]";
  // Pins the bracket in the test's own string at index 35, so a change of its spacing fails here.
  ASSERT_EQ(bracketFirst[35], '[');
  // DD is one stop in Plain and two in XJ, and the block on the XJ header line gives no slot. The
  // Plain end-point comment is ignored: 1 and 1 counted along X with L2 ends at (-1, 1), not at
  // (7, 7).
  const Case cases[] = {
      {"Plain: times lines skipped, DD one stop",
       Program({"times:1 20 30 4 5", "N0001 B   1000 B      0 B   1000 GX L1 ", "DD", "N0002 B   1000 B      0 B   1000 GX L1 "}),
       {kLine, kEmpty, kLine}, {2, 0}},
      {"Plain: end-point comments ignored",
       Program({"N0001 B   1000 B   1000 B   1000 GX L2   [      7.0000       7.0000]"}), {kLine}, {-1, 1}},
      {"XJ: header line, DD two stops, any spacing",
       Program({"XJ B0B0B9999GXL1", "B1000B0B1000GXL1", "DD", "B1000B0B1000GXL1", "comment without blocks"}),
       {kLine, kEmpty, kEmpty, kLine}, {2, 0}},
      {"Star: arc ends where the file says, H in column 37 stops",
       starHeader + Program({"1 B5000 B0 B5000 GY NR1 ;4.9,25.1", std::string(37, ' ') + "H",
                             "2 B1000 B0 B1000 GX L1 ;0,0", "3 B1000 B0 B1000 GX L1"}),
       {kCcw, kEmpty, kLine}, {-4.1, 5.1}},
      {"Bracket: the first block fixes the frame",
       Program({bracketFirst, "D", "N0002 B0 B0 B5000 GY L2 [ 110.0000   210.0000]",
                "N0003 B0 B5000 B10000 GX SR2 [ 0 0]"}),
       {kLine, kEmpty, kLine, kCw}, {20, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(c.text), LoadStatus::Loaded);
    EXPECT_EQ(Kinds(), c.kinds);
    ExpectPoint(Slot(doc->nextSlot - 1).End(), c.lastEnd);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(Import3BTest, APlainBlockThatFailsItsChecksEndsTheProgramAndIsShown) {
  // Unlike the blocks around it, its count of 3000 along X differs from its X length of 2000.
  const char* bad = "N0002 B   2000 B   3000 B   3000 GX L1 ";
  ASSERT_EQ(Import(Program({"N0001 B   1000 B      0 B   1000 GX L1 ", bad, "N0003 B   1000 B      0 B   1000 GX L1 "})),
            LoadStatus::Loaded);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "警告");
  // The message is the refused line as written, without its line ending.
  EXPECT_EQ(ui.messages[0].text, bad);
  EXPECT_EQ(Kinds(), std::vector{kLine});  // the block before the refused one stays
  EXPECT_EQ(doc->programImportShown, 1);
}

TEST_F(Import3BTest, BlocksWithoutAnswerInTheirFieldsGiveFiniteGeometry) {
  // No ratio along the counting axis; an arc whose digit does not fit its start; over-long fields.
  ASSERT_EQ(Import(Program({"XJ", "B2000B0B3000GYL1", "B0B1000B3000GXL2", "B3000B0B9000GYSR1", "B1234567890B0B1GXL1",
                            "B1000B0B1000G", "B1000B0B1000GXL7"})),
            LoadStatus::Loaded);
  // Six blocks after the XJ header leave three slots. The check covers only that every stored
  // number is finite, not where the elements lie.
  ASSERT_EQ(doc->nextSlot, 4);
  for (int32_t s = 1; s < doc->nextSlot; ++s)
    for (double v : Slot(s).geom) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Import3BTest, TheProgramIsKeptAsSsl3bButNeverCopiedOntoItself) {
  const std::string text = Program({"N0001 B   1000 B      0 B   1000 GX L1 ", "D", "D"});
  ASSERT_EQ(Import(text), LoadStatus::Loaded);
  // The import leaves the program's bytes in work/ssl.3b, and loading that copy must leave it
  // unchanged and raise no message.
  const fs::path copy = dir / "work" / "ssl.3b";
  EXPECT_EQ(test::ReadFileBytes(copy), text);
  ASSERT_EQ(LoadFile(*doc, copy), LoadStatus::Loaded);
  EXPECT_EQ(test::ReadFileBytes(copy), text);
  EXPECT_TRUE(ui.messages.empty());
}

// What the 3B writer writes for a chain of elements reads back to those elements: every end point
// within a micrometre, every arc with its direction.
TEST_F(Import3BTest, ProgramsOfTheWriterReadBackToTheWrittenGeometry) {
  const auto line = [](Point s, Point e) { return LineElement(s, e); };
  const auto arc = [](EntityKind kind, Point c, Point s, Point e) {
    // The geometry is centre x, y, radius, start x, y, end x, y, with the radius taken as the
    // centre's distance from the start.
    return ElementRecord{kind, {c.x, c.y, Distance(c, s), s.x, s.y, e.x, e.y}};
  };
  const double h = 7.0710678118654755;  // 10 / sqrt(2)
  const Point p{40.0004 - h, 25.5 + h};     // where the clockwise arc ends and the full circle runs
  const Point c{p.x - 3, p.y + 4};          // centre of the last arc, radius 5
  // q and p both lie 5 from c, p being at (3, -4) from it, so the last arc runs counterclockwise
  // from about -0.93 rad to 2 rad.
  const Point q{c.x + 5 * std::cos(2.0), c.y + 5 * std::sin(2.0)};
  // p is 10 from (40.0004, 25.5) at 135 degrees, so the clockwise arc from (30.0004, 25.5) sweeps
  // an eighth of its circle, and the full circle's centre is 10 from p too. The 0.0004 puts ends
  // 0.4 µm off the micrometre steps.
  const std::vector<ElementRecord> chain = {
      line({0, 0}, {20.0004, 0}),
      arc(kCcw, {20.0004, 10}, {20.0004, 0}, {30.0004, 10}),
      line({30.0004, 10}, {30.0004, 25.5}),
      arc(kCw, {40.0004, 25.5}, {30.0004, 25.5}, p),
      arc(kCcw, {p.x - h, p.y + h}, p, p),
      arc(kCcw, c, p, q),
      line(q, {0, 0}),
  };
  Program3B writer({0, 0}, doc->settings);
  for (const ElementRecord& e : chain) writer.Element(e);
  writer.Stop();
  writer.Stop();
  ASSERT_EQ(Import(writer.Text()), LoadStatus::Loaded);

  std::vector<const EntityRecord*> read;  // leaving out the micrometre steps the writer may insert
  for (int32_t s = 1; s < doc->nextSlot; ++s)
    if (Slot(s).Occupied() && EntityLength(Slot(s).Element()) > 2 * kMicrometre) read.push_back(&Slot(s));
  ASSERT_EQ(read.size(), chain.size());
  for (size_t i = 0; i < chain.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i]->kind, chain[i].kind);
    EXPECT_LE(Distance(read[i]->End(), chain[i].End()), kMicrometre);
    EXPECT_LE(Distance(read[i]->Start(), chain[i].Start()), kMicrometre);
  }
}

// A part drawn in another program, given a path with wire compensation and written as a 3B program,
// reads back to the compensated path: the lead-in, every compensated element and the return.
TEST_F(Import3BTest, AProgramOfAnImportedPartReadsBackToItsCompensatedPath) {
  const char* bulge = "0.41421356237309503";  // quarter circles at the corners
  // An LWPOLYLINE of 8 vertices (group 90), closed (group 70 = 1), each vertex giving x (10), y
  // (20) and bulge (42). A bulge of tan(22.5°) turns the segment to the next vertex into a
  // counterclockwise quarter circle, so the part is a 100 by 50.0004 rectangle with corners of
  // radius 10.
  std::string part = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n8\n70\n1\n";
  for (const auto& [x, y, b] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"10", "0", "0"}, {"90", "0", bulge}, {"100", "10", "0"}, {"100", "40.0004", bulge},
           {"90", "50.0004", "0"}, {"10", "50.0004", bulge}, {"0", "40.0004", "0"}, {"0", "10", bulge}})
    part += std::string("10\n") + x + "\n20\n" + y + "\n42\n" + b + "\n";
  part += "0\nENDSEC\n0\nEOF\n";
  test::WriteFileBytes(dir / "part.dxf", part);
  ASSERT_EQ(LoadFile(*doc, dir / "part.dxf"), LoadStatus::Loaded);
  PathDefinition state;
  ASSERT_GE(DefinePathFromClicks(*doc, state, {{50, 25.0002}, {10, 0}, std::nullopt, 130, 1}), 0);
  const std::optional<std::string> program = Program3BText(*doc);
  ASSERT_TRUE(program);

  const Point origin{50, 25.0002};  // the threading point is the program's origin
  std::vector<ElementRecord> path = {LineElement(origin, doc->work[1].Start())};  // the lead-in
  // work is read from index 1 up to its first Empty entry or kWorkElements.
  for (int32_t i = 1; i < kWorkElements && doc->work[i].kind != EntityKind::Empty; ++i) path.push_back(doc->work[i]);
  // The return runs from the last element's end back to the threading point.
  path.push_back(LineElement(path.back().End(), origin));
  ASSERT_EQ(path.size(), 10u);  // lead-in, four sides and four corners, return

  test::DocFixture other;
  // The program is read into a second, separate document, so nothing of the first drawing or path
  // is in it.
  test::WriteFileBytes(other.dir / "part.3b", *program);
  ASSERT_EQ(LoadFile(*other.doc, other.dir / "part.3b"), LoadStatus::Loaded);
  std::vector<const EntityRecord*> read;
  for (int32_t s = 1; s < other.doc->nextSlot; ++s) {
    const EntityRecord& e = other.doc->entities[s];
    if (e.Occupied() && EntityLength(e.Element()) > 2 * kMicrometre) read.push_back(&e);
  }
  ASSERT_EQ(read.size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i]->kind, path[i].kind);
    // Only end points are compared here, each moved by origin into the drawing's frame.
    EXPECT_LE(Distance(read[i]->End() + origin, path[i].End()), kMicrometre);
  }
}

}  // namespace
}  // namespace zantor
