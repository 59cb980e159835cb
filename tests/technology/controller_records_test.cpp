// The records of main.nc to the byte, and the reversal of a backward pass.
#include <gtest/gtest.h>

#include <string>

#include "technology/controller_records.h"

namespace zantor {
namespace {

// One expected line of main.nc: the element, the amount added to its record type, and the exact
// bytes down to the closing CR LF.
struct RecordCase {
  const char* name;
  ElementRecord element;
  int32_t typeOffset;
  const char* line;
};

// Each value is printed with ten decimals, right-aligned in a 21-character field, so a blank
// precedes it even when the value is wide; the type comes first, unpadded. A line is type 1, a
// clockwise arc 3, and the counter-clockwise arc with offset 3 comes out as 5.
TEST(ControllerRecords, ElementRecordsAreEightRightAlignedFields) {
  const RecordCase cases[] = {
      {"line", {EntityKind::Line, {0, -9.74, -1.2662, 0.13, 0.13, 9.87, 0.13}}, 0,
       "1         0.0000000000        -9.7400000000        -1.2662000000         0.1300000000         "
       "0.1300000000         9.8700000000         0.1300000000\r\n"},
      {"clockwise arc", {EntityKind::ArcCw, {-1.5, 2, 0.25, -1.25, 2, -1.5, 2.25}}, 0,
       "3        -1.5000000000         2.0000000000         0.2500000000        -1.2500000000         "
       "2.0000000000        -1.5000000000         2.2500000000\r\n"},
      {"upper partner of an arc", {EntityKind::ArcCcw, {1, 2, 3, 4, 5, 6, 7}}, 3,
       "5         1.0000000000         2.0000000000         3.0000000000         4.0000000000         "
       "5.0000000000         6.0000000000         7.0000000000\r\n"},
      // Wider than 20 characters: the field grows, one blank still separates it.
      {"wide value", {EntityKind::Line, {123456789012.5, 0, 0, 0, 0, 0, 0}}, 0,
       "1 123456789012.5000000000         0.0000000000         0.0000000000         0.0000000000         "
       "0.0000000000         0.0000000000         0.0000000000\r\n"},
      {"rounding", {EntityKind::Line, {1.00000000006, 2.99999999996, 0, 0, 0, 0, 0}}, 0,
       "1         1.0000000001         3.0000000000         0.0000000000         0.0000000000         "
       "0.0000000000         0.0000000000         0.0000000000\r\n"},
  };
  // The case name labels a failure; in the rounding case 1.00000000006 prints as 1.0000000001 and
  // 2.99999999996 as 3.0000000000.
  for (const RecordCase& c : cases) EXPECT_EQ(ElementRecordLine(c.element, c.typeOffset), c.line) << c.name;
}

TEST(ControllerRecords, PauseAndHeaderRecords) {
  // Pause and header records are plain integers separated by single blanks, not padded fields.
  EXPECT_EQ(PauseRecordLine(0), "7 0 0 0 0 0 0 0\r\n");
  EXPECT_EQ(PauseRecordLine(50), "7 50 0 0 0 0 0 0\r\n");
  std::array<int32_t, kPassParamColumns> row{};
  for (int32_t c = 0; c < kPassParamColumns; ++c) row[c] = 10 + c;
  EXPECT_EQ(PassHeaderLine(3, row), "8 3 10 11 12 13 14 0\r\n");  // columns 5 and beyond are not written
}

// The line {1, ..., 7} keeps 1 and 2, negates 3 and swaps (4, 5) with (6, 7); an arc keeps its
// third value and changes direction instead, so reversing twice restores the record.
TEST(ControllerRecords, BackwardRecordSwapsEndsTurnsArcsAndNegatesTheLineConstant) {
  const ElementRecord line{EntityKind::Line, {1, 2, 3, 4, 5, 6, 7}};
  EXPECT_EQ(BackwardRecord(line), (ElementRecord{EntityKind::Line, {1, 2, -3, 6, 7, 4, 5}}));
  const ElementRecord ccw{EntityKind::ArcCcw, {1, 2, 3, 4, 5, 6, 7}};
  EXPECT_EQ(BackwardRecord(ccw), (ElementRecord{EntityKind::ArcCw, {1, 2, 3, 6, 7, 4, 5}}));
  EXPECT_EQ(BackwardRecord(BackwardRecord(ccw)), ccw);
  // A full circle runs the other way round too.
  const ElementRecord circle{EntityKind::ArcCw, {0, 0, 1, -1, 0, -1, 0}};
  // Start and end coincide at (-1, 0), so only the kind shows the reversal.
  EXPECT_EQ(BackwardRecord(circle).kind, EntityKind::ArcCcw);
}

}  // namespace
}  // namespace zantor
