// The blocks of 3B programs as exact text: lines and arcs of every kind of start, full circles, the
// zeroed and the kept small components, and the numbering across moves that write nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "output/block_3b.h"
#include "output/program_3b.h"

namespace zantor {
namespace {

ElementRecord Arc(EntityKind kind, Point centre, double radius, Point start, Point end) {
  return {kind, {centre.x, centre.y, radius, start.x, start.y, end.x, end.y}};
}

struct BlockCase {
  const char* name;
  Point wire;              // where the wire stands, millimetres
  ElementRecord element;   // the move
  const char* block;       // the block written, without the line end
};

class BlockTextTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockTextTest, WritesTheExactBlock) {
  const BlockCase& c = GetParam();
  SystemSettings settings;
  Program3B program(RoundToMicrometres(c.wire), settings);
  program.Element(c.element);
  EXPECT_EQ(program.Text(), std::string(c.block) + "\r\n");
}

constexpr Point kO{0, 0};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BlockTextTest,
    testing::Values(
        BlockCase{"LineAlongX", kO, LineElement(kO, {10, 0}), "N0001 B      0 B      0 B  10000 GX L1 "},
        BlockCase{"LineFirstQuadrant", kO, LineElement(kO, {10, 5}), "N0001 B  10000 B   5000 B  10000 GX L1 "},
        BlockCase{"LineThirdQuadrantAlongY", kO, LineElement(kO, {-3, -4}), "N0001 B   3000 B   4000 B   4000 GY L3 "},
        BlockCase{"LineTieCountsAlongX", kO, LineElement(kO, {5, 5}), "N0001 B   5000 B   5000 B   5000 GX L1 "},
        // A half micrometre rounds away from zero and is kept: the line really ends 1 um up.
        BlockCase{"LineKeepsRoundedMicrometre", kO, LineElement(kO, {10, 0.0005}),
                  "N0001 B  10000 B      1 B  10000 GX L1 "},
        // A component below half a micrometre rounds to 0: a move along the axis.
        BlockCase{"LineZeroedComponent", kO, LineElement(kO, {10, 0.0004}), "N0001 B      0 B      0 B  10000 GX L1 "},
        BlockCase{"LineAlongPlusY", kO, LineElement(kO, {0, 7}), "N0001 B      0 B      0 B   7000 GY L2 "},
        BlockCase{"LineAlongMinusX", kO, LineElement(kO, {-7, 0.0003}), "N0001 B      0 B      0 B   7000 GX L3 "},
        BlockCase{"LineAlongMinusY", kO, LineElement(kO, {0, -7}), "N0001 B      0 B      0 B   7000 GY L4 "},
        // A 1 um component keeps its quadrant: the move goes down, not up.
        BlockCase{"LineNearlyAlongXKeepsQuadrant", kO, LineElement(kO, {-10, -0.001}),
                  "N0001 B  10000 B      1 B  10000 GX L3 "},
        // 1.005 mm is 1005 um, not the 1004 a truncated double gives.
        BlockCase{"LineDecimalIsNotTruncated", kO, LineElement(kO, {1.005, 2.01}),
                  "N0001 B   1005 B   2010 B   2010 GY L1 "},
        BlockCase{"QuarterArcCcw", {10, 0}, Arc(EntityKind::ArcCcw, kO, 10, {10, 0}, {0, 10}),
                  "N0001 B  10000 B      0 B  10000 GX NR1"},
        BlockCase{"FullCircleCcwFromMinusX", {-5, 0}, Arc(EntityKind::ArcCcw, kO, 5, {-5, 0}, {-5, 0}),
                  "N0001 B   5000 B      0 B  20000 GY NR3"},
        BlockCase{"QuarterArcCw", {0, 10}, Arc(EntityKind::ArcCw, kO, 10, {0, 10}, {10, 0}),
                  "N0001 B      0 B  10000 B  10000 GY SR1"},
        BlockCase{"HalfCircleCcwEndsOnXAxis", {10, 0}, Arc(EntityKind::ArcCcw, kO, 10, {10, 0}, {-10, 0}),
                  "N0001 B  10000 B      0 B  20000 GY NR1"},
        // Axis starts run into the quadrant ahead; other starts take the quadrant of their signs, and the
        // count runs over the quadrants it passes (here 7 mm down from y = 4 to y = -3).
        BlockCase{"ArcCwFromMinusY", {0, -10}, Arc(EntityKind::ArcCw, kO, 10, {0, -10}, {-10, 0}),
                  "N0001 B      0 B  10000 B  10000 GY SR3"},
        BlockCase{"ArcCcwFromMinusY", {0, -10}, Arc(EntityKind::ArcCcw, kO, 10, {0, -10}, {10, 0}),
                  "N0001 B      0 B  10000 B  10000 GY NR4"},
        BlockCase{"ArcCcwSecondQuadrant", {-3, 4}, Arc(EntityKind::ArcCcw, kO, 5, {-3, 4}, {-4, -3}),
                  "N0001 B   3000 B   4000 B   7000 GY NR2"},
        // The centre rounds to the micrometre and the start offsets are taken from the wire.
        BlockCase{"ArcAboutRoundedCentre", {1.0004, 0}, Arc(EntityKind::ArcCw, {1.0004, -5}, 5, {1.0004, 0}, {6.0004, -5}),
                  "N0001 B      0 B   5000 B   5000 GY SR1"},
        BlockCase{"ArcBeyondRadiusRangeIsItsChord", kO, Arc(EntityKind::ArcCcw, {0, 20000}, 20000, kO, {0.002, 0}),
                  "N0001 B      0 B      0 B      2 GX L1 "}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(ProgramBlocksTest, MovesThatWriteNothingUseNoNumber) {
  SystemSettings settings;
  Program3B program({0, 0}, settings);
  program.LineTo({1, 0});
  program.LineTo({1.0004, 0.0004});  // rounds to where the wire is
  program.LineTo({1, 1});
  EXPECT_EQ(program.Text(),
            "N0001 B      0 B      0 B   1000 GX L1 \r\n"
            "N0002 B      0 B      0 B   1000 GY L2 \r\n");
}

TEST(ProgramBlocksTest, EndPointCommentsShowTheCountedEndFromTheOrigin) {
  SystemSettings settings;
  Program3B program(RoundToMicrometres(Point{2, 3}), settings);
  program.SetEndPointComments(true);
  program.LineTo({12, 8});
  const std::string pad(711 - 7, ' ');
  EXPECT_EQ(program.Text(), "N0001 B  10000 B   5000 B  10000 GX L1   [" + pad + "10.0000 " + pad + " 5.0000]\r\n");
}

TEST(ProgramBlocksTest, BlockNumbersWidenPastFourDigits) {
  Block3B block;
  block.j = 12345678;
  EXPECT_EQ(BlockText(10000, block), "N10000 B      0 B      0 B12345678 GX L1 ");
}

TEST(ProgramBlocksTest, TimesLine) { EXPECT_EQ(TimesText(2, 32, 8, 5, 12), "times:2 32 8 5 12"); }

}  // namespace
}  // namespace zantor
