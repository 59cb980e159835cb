// DAT and PLT import: the geometry listing read back row by row, and plotter pen moves as lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/load_file.h"
#include "geometry/primitives.h"
#include "model/entity_table.h"
#include "output/geometry_listing.h"
#include "import_test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

class ImportTextTest : public test::ImportFixture {
 protected:
  std::vector<ElementRecord> Elements() const {
    std::vector<ElementRecord> elements;
    // Every slot from 1 to nextSlot - 1 is listed, empty ones included.
    for (int32_t s = 1; s < doc->nextSlot; ++s) elements.push_back(doc->entities[s].Element());
    return elements;
  }
};

void ExpectSameElement(const ElementRecord& actual, const ElementRecord& expected, double tolerance) {
  EXPECT_EQ(actual.kind, expected.kind);
  // Compares every geometry number, and the streamed index tells which one failed.
  for (size_t i = 0; i < actual.geom.size(); ++i) EXPECT_NEAR(actual.geom[i], expected.geom[i], tolerance) << i;
}

void ExpectLines(const std::vector<ElementRecord>& actual, const std::vector<std::pair<Point, Point>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ExpectSameElement(actual[i], LineElement(expected[i].first, expected[i].second), 1e-12);
}

TEST_F(ImportTextTest, AListingReadsBackToTheDrawingItWasWrittenFrom) {
  ASSERT_EQ(AddCircle(*doc, 10, -5, 2.5), 1);
  ASSERT_EQ(AddCircle(*doc, 0, 0, 10), 2);
  // Slot 2 becomes a clockwise arc with centre (0, 0) and radius 10, running from (0, 10) to (10,
  // 0).
  doc->entities[2].kind = EntityKind::ArcCw;
  doc->entities[2].geom = {0, 0, 10, 0, 10, 10, 0};
  ASSERT_EQ(AddLine(*doc, 0, 0, 10, 5), 3);
  ASSERT_EQ(AddCircle(*doc, -3.25, 4.125, 1.5), 4);
  // Slot 4 keeps its circle's centre and radius but runs a quarter from (-1.75, 4.125) to (-3.25,
  // 5.625).
  doc->entities[4].geom = {-3.25, 4.125, 1.5, -1.75, 4.125, -3.25, 5.625};
  ASSERT_EQ(AddLine(*doc, -123.45678, 9876.54321, 0.00001, -0.5), 5);
  // A full circle, two arcs and two lines, one line with values down to 0.00001, are written as a
  // listing and read back.
  const std::vector<ElementRecord> drawn = Elements();
  ASSERT_EQ(Import(GeometryListingText(*doc), "part.dat"), LoadStatus::Loaded);
  const std::vector<ElementRecord> read = Elements();
  ASSERT_EQ(read.size(), 5u);
  // Lines in slot order, then the full circle, then the arcs of both directions.
  const size_t order[] = {2, 4, 0, 1, 3};
  // Read back come the lines of slots 3 and 5, the circle of slot 1, then the arcs of slots 2 and
  // 4. The 1e-5 allows for the listing's five decimals.
  for (size_t i = 0; i < 5; ++i) ExpectSameElement(read[i], drawn[order[i]], 1e-5);
  EXPECT_EQ(doc->entities[1].origin, 1);
  EXPECT_EQ(doc->currentPath, (dir / "part.dat").string());
}

TEST_F(ImportTextTest, ListingRowsAreReadInFileOrderByTheirSeparators) {
  const std::string text =
      "A  1=    0.00000,    0.00000,    0.00000,    1.00000,    1.00000,    0.00000,S\r\n"
      "L1000=     1.00000,     2.00000,     3.00000,     4.00000\n"          // columns shifted by the number
      "L  2=-123456.50000, -0.5,7,8\r\n"                                     // wide and hand-edited values
      "C  1=     5.00000,     5.00000,     2.00000\r\n"
      "L  3=     1.00000,     2.00000\r\n"                                   // short: no values of an earlier row
      "X  1=     1.00000,     2.00000,     3.00000,     4.00000\r\n"
      "L  4=     1.00000,     abc,     3.00000,     4.00000\r\n"
      "A  2=    0.00000,    0.00000,    0.00000,    1.00000,   -1.00000,    0.00000";  // no direction: N
  ASSERT_EQ(Import(text, "hand.DAT"), LoadStatus::Loaded);
  const std::vector<ElementRecord> read = Elements();
  // The short L 3 row, the X row and the row with abc give no element, which leaves five.
  ASSERT_EQ(read.size(), 5u);
  // An A row gives centre, start and end; the radius 1 follows from them, and S makes the arc
  // clockwise.
  ExpectSameElement(read[0], {EntityKind::ArcCw, {0, 0, 1, 0, 1, 1, 0}}, 0);
  ExpectSameElement(read[1], LineElement({1, 2}, {3, 4}), 0);
  ExpectSameElement(read[2], LineElement({-123456.5, -0.5}, {7, 8}), 0);
  // A C row gives a counterclockwise full circle that starts and ends one radius left of its
  // centre, at (3, 5).
  ExpectSameElement(read[3], {EntityKind::ArcCcw, {5, 5, 2, 3, 5, 3, 5}}, 0);
  ExpectSameElement(read[4], {EntityKind::ArcCcw, {0, 0, 1, 0, 1, -1, 0}}, 0);
}

TEST_F(ImportTextTest, PenDownDrawsAndPenUpOnlyMoves) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<Point, Point>> lines;
  };
  // Plotter coordinates are divided by 1000, so PD10000 5000 draws to (10, 5). In the last case PD
  // stops at the x, and PD2000,0 then draws on from (1, 0). A lone PU point draws nothing.
  const Case cases[] = {
      {"one pair per line, the last move with the pen up", "PU0 0;\r\nPD10000 0;\r\nPD10000 5000;\r\nPU20000 0;\r\n",
       {{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}}},
      {"commas and several pairs per command on one line", "IN;SP1;PU0,0;PD10,10,20,20;PU;LT;",
       {{{0, 0}, {0.01, 0.01}}, {{0.01, 0.01}, {0.02, 0.02}}}},
      {"a pen-up move starts a new chain", "PU0,0;PD1000,0\rPU5000,0\rPD6000,0,6000,1000",
       {{{0, 0}, {1, 0}}, {{5, 0}, {6, 0}}, {{6, 0}, {6, 1}}}},
      {"pen down before any pen up starts at its first pair", "PD0 0 3000 4000;", {{{0, 0}, {3, 4}}}},
      {"a single point gives nothing", "PU1000 1000;\n", {}},
      {"unreadable parameters end the command", "PU0,0;PD1000,0,x,5;PD2000,0;", {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(c.text, "plot.plt"), LoadStatus::Loaded);
    ExpectLines(Elements(), c.lines);
    // Unlike the DAT import, a PLT import leaves currentPath empty.
    EXPECT_TRUE(doc->currentPath.empty());
  }
}

}  // namespace
}  // namespace zantor
