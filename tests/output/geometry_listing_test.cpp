// The geometry listing in exact columns: rows grouped by type and numbered per type, circles told from
// arcs by their ends, the direction letter in column 77.
#include <gtest/gtest.h>

#include "model/entity_table.h"
#include "output/geometry_listing.h"
#include "support/test_support.h"

namespace zantor {
namespace {

class GeometryListingTest : public test::DocFixture, public testing::Test {};

// An empty drawing still gives a written file, with zero bytes rather than no file, and the write
// reports success.
TEST_F(GeometryListingTest, EmptyDrawingGivesAnEmptyFile) {
  ASSERT_TRUE(WriteGeometryListing(*doc, dir / "empty.dat"));
  EXPECT_EQ(test::ReadFileBytes(dir / "empty.dat"), "");
}

TEST_F(GeometryListingTest, RowsInExactColumns) {
  AddLine(*doc, 0, 0, 10, 5);
  AddCircle(*doc, 10, 0, 5);
  AddArc(*doc, 0, 0, 1, 0, 1, 1, 0);
  // The lines before the arc take slots 1 and 2, so the arc is in slot 3; making it clockwise is
  // what turns its last column into S.
  doc->entities[3].kind = EntityKind::ArcCw;
  const std::string text = GeometryListingText(*doc);
  EXPECT_EQ(text,
            "L  1=     0.00000,     0.00000,    10.00000,     5.00000\r\n"
            "C  1=    10.00000,     0.00000,     5.00000\r\n"
            "A  1=    0.00000,    0.00000,    0.00000,    1.00000,    1.00000,    0.00000,S\r\n");
  // The line row is the 5-character label followed by four 12-wide fields joined by three commas:
  // 5 + 4 × 12 + 3 = 56.
  const std::string lineRow = text.substr(0, text.find("\r\n"));
  EXPECT_EQ(lineRow.size(), 56u);
  // Columns 5, 18, 31 and 44 are the first characters of the four fields, so no comma there shows
  // that each field fills its full width.
  for (size_t column : {5u, 18u, 31u, 44u}) EXPECT_NE(lineRow[column], ',') << column;
  const std::string arcRow = text.substr(text.rfind("A  1"));
  EXPECT_EQ(arcRow[4], '=');
  // Arc fields are one column narrower, at 11 wide. The commas fall at 16, 28, …, 76, and the
  // direction letter lands in column 77.
  for (size_t column : {16u, 28u, 40u, 52u, 64u, 76u}) EXPECT_EQ(arcRow[column], ',') << column;
  EXPECT_EQ(arcRow[77], 'S');
}

// The line added after the arc is still listed as L 3, ahead of A 1: rows are sorted by type and
// counted separately within each type.
TEST_F(GeometryListingTest, RowsGroupByTypeNotBySlot) {
  AddLine(*doc, 0, 0, 1, 0);
  AddLine(*doc, 1, 0, 1, 1);
  AddArc(*doc, 0, 1, 1, 1, 1, 0, 2);  // counter-clockwise
  AddLine(*doc, 0, 2, -3.25, -1000.5);
  EXPECT_EQ(GeometryListingText(*doc),
            "L  1=     0.00000,     0.00000,     1.00000,     0.00000\r\n"
            "L  2=     1.00000,     0.00000,     1.00000,     1.00000\r\n"
            "L  3=     0.00000,     2.00000,    -3.25000, -1000.50000\r\n"
            "A  1=    0.00000,    1.00000,    1.00000,    1.00000,    0.00000,    2.00000,N\r\n");
}

// Nothing creates the missing folder, so the open fails and the error message is shown.
TEST_F(GeometryListingTest, UnwritableFileShowsTheMessage) {
  AddLine(*doc, 0, 0, 1, 0);
  EXPECT_FALSE(WriteGeometryListing(*doc, dir / "missing" / "a.dat"));
  EXPECT_TRUE(ui.SawMessage("文件打开错误!"));
}

}  // namespace
}  // namespace zantor
