// The symbol codes of a 3B program: the code table, the grammar of each line and its refusals, and the
// same bytes as the controller's fixed columns give for every program the 3B writer writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "controller/program_encoder.h"
#include "output/block_3b.h"
#include "output/program_3b.h"
#include "platform/text_lines.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using Codes = std::vector<uint8_t>;

// A refusal fails the test but still returns an empty stream, so comparisons go on.
Codes Encoded(std::string_view text, int32_t startLine = 1) {
  const EncodeResult result = EncodeProgram(text, startLine);
  EXPECT_TRUE(result.program) << result.refusal.message;
  return result.program ? result.program->symbols : Codes{};
}

/// The controller link's fixed-column reading of a 3B line, as the writer's layout was read before.
Codes ColumnRule(std::string_view text) {
  Codes out;
  // Tokens that SymbolCode does not know are dropped without a symbol.
  auto code = [&](std::string_view token) {
    if (std::optional<uint8_t> c = SymbolCode(token)) out.push_back(*c);
  };
  for (std::string_view line : SplitTextLines(text)) {
    if (line.starts_with('t')) continue;
    if (line.starts_with('D')) {
      code("D");
      continue;
    }
    // Columns 6 to 32 hold the three B fields. Each non-blank character is coded alone, so B and
    // every digit give one symbol each.
    for (size_t col = 6; col <= 32 && col < line.size(); ++col)
      if (line[col] != ' ') code(line.substr(col, 1));
    // Column 34 holds the axis letter, and anything other than X is read as GY.
    code(line.size() > 34 && line[34] == 'X' ? "GX" : "GY");
    // The machining code starts at column 36. A third character at column 38 turns, for example,
    // SR into SR3.
    std::string token(line.substr(std::min<size_t>(36, line.size()), 2));
    if (line.size() > 38 && line[38] != ' ') token += line[38];
    code(token);
  }
  return out;
}

// The codes read off these cases are B as 19, the digits 1, 2 and 0 as 14, 13 and 31, GY as 1, GX
// as 2 and L2 as 22. So B1000 is 19 14 31 31 31.
TEST(ProgramEncoderTest, CodesOfTheLinesOfAProgram) {
  struct Case {
    const char* name;
    std::string text;
    Codes codes;
  } cases[] = {
      {"block of x 1000, y 2000, length 2000 along Y, L2", "N0001 B   1000 B   2000 B   2000 GY L2 \r\n",
       {19, 14, 31, 31, 31, 19, 13, 31, 31, 31, 19, 13, 31, 31, 31, 1, 22}},
      {"stop", "D\r\n", {16}},
      {"process line sends nothing", "times:1 32 8 6 5\r\n", {}},
      {"zero fields", "N0002 B      0 B      0 B   9740 GX L1 \r\n", {19, 31, 19, 31, 19, 22, 8, 11, 31, 2, 7}},
      {"every digit", "N0003 B1234567 B   8909 B      0 GX L3 \r\n",
       {19, 14, 13, 28, 11, 26, 25, 8, 19, 7, 22, 31, 22, 19, 31, 2, 4}},
      {"end-point comment", "N0004 B      0 B      0 B      1 GX L1   [   0.0010    0.0000]\r\n",
       {19, 31, 19, 31, 19, 14, 2, 7}},
      {"blank lines skipped, last line without its end",
       "\r\n   \r\nD\n\nN0005 B 1 B 2 B 2 GY NR4", {16, 19, 14, 19, 13, 19, 13, 1, 11}},
      {"block number past 9999", "N10000 B      1 B      0 B      1 GX L1 \r\n", {19, 14, 19, 31, 19, 14, 2, 7}},
      {"lone CR ends a line", "D\rD\r", {16, 16}},
  };
  for (const Case& c : cases) EXPECT_EQ(Encoded(c.text), c.codes) << c.name;
}

TEST(ProgramEncoderTest, EachMachiningCodeHasItsSymbol) {
  const std::pair<const char*, uint8_t> moves[] = {
      {"L1", 7},   {"L2", 22},  {"L3", 4},   {"L4", 21},  {"SR1", 13}, {"SR2", 31},
      {"SR3", 14}, {"SR4", 28}, {"NR1", 26}, {"NR2", 8},  {"NR3", 25}, {"NR4", 11},
  };
  for (const auto& [move, code] : moves) {
    const std::string line = "N0001 B      0 B      0 B      5 GX " + std::string(move);
    // B5 gives 19 26, and NR1 is also 26, as 31 is both 0 and SR2. The same byte's meaning depends
    // on its position in the block, which DecodeSymbols reads back.
    EXPECT_EQ(Encoded(line), (Codes{19, 31, 19, 31, 19, 26, 2, code})) << move;
    EXPECT_EQ(DecodeSymbols(Encoded(line)), std::vector<std::string>{"B0 B0 B5 GX " + std::string(move)});
  }
}

TEST(ProgramEncoderTest, CountsBlocksAndStops) {
  // The process line counts as neither a block nor a stop, leaving 1 block and 3 stops.
  const EncodeResult result = EncodeProgram("D\r\nN0001 B 1 B 0 B 1 GX L1\r\ntimes:1 0 0 0 0\r\nD\r\nD\r\n");
  ASSERT_TRUE(result.program);
  EXPECT_EQ(result.program->blocks, 1);
  EXPECT_EQ(result.program->stops, 3);
}

TEST(ProgramEncoderTest, StartLineDropsTheLinesBeforeIt) {
  const std::string program = "D\r\nN0001 B 1 B 0 B 1 GX L1\r\nN0002 B 0 B 3 B 3 GY L2\r\nD\r\n";
  EXPECT_EQ(Encoded(program, 3), (Codes{19, 31, 19, 28, 19, 28, 1, 22, 16}));
  EXPECT_EQ(Encoded(program, 4), Codes{16});
}

TEST(ProgramEncoderTest, RefusesTheWholeProgramNamingTheLine) {
  struct Case {
    const char* name;
    std::string text;
    int32_t startLine;
    int32_t line;  // 0: the start line
  } cases[] = {
      {"field of eight digits", "D\r\nN0001 B12345678 B      0 B      1 GX L1 \r\n", 1, 2},
      {"unknown machining code", "N0001 B      0 B      0 B      1 GX L5 \r\n", 1, 1},
      {"direction GZ", "N0001 B      0 B      0 B      1 GZ L1 \r\n", 1, 1},
      {"two fields", "N0001 B   1000 B   2000 GY L2\r\n", 1, 1},
      {"four fields", "N0001 B 1 B 2 B 3 B 4 GY L2\r\n", 1, 1},
      {"empty field", "N0001 B B 2 B 2 GY L2\r\n", 1, 1},
      {"signed field", "N0001 B -1000 B 2000 B 2000 GY L2\r\n", 1, 1},
      {"several blocks on a line", "B1000B2000B2000GYL2;B1000B2000B2000GYL4;\r\n", 1, 1},
      {"lower case", "N0001 b 1000 b 2000 b 2000 gy l2\r\n", 1, 1},
      {"length with a decimal point", "N0001 B 1.5 B 2 B 2 GY L2\r\n", 1, 1},
      {"text after the code", "N0001 B 1 B 2 B 2 GY L2 Z\r\n", 1, 1},
      {"comment never closed", "N0001 B 1 B 2 B 2 GY L2  [1 2\r\n", 1, 1},
      {"stop with more text", "DD\r\n", 1, 1},
      {"line of another program", "G01 X10 Y20\r\n", 1, 1},
      {"bad line after good ones", "D\r\nN0001 B 1 B 0 B 1 GX L1\r\nM02\r\n", 1, 3},
      {"start line past the end", "D\r\nD\r\n", 3, 0},
      {"start line 0", "D\r\n", 0, 0},
      {"empty file", "", 1, 0},
  };
  for (const Case& c : cases) {
    const EncodeResult result = EncodeProgram(c.text, c.startLine);
    EXPECT_FALSE(result.program) << c.name;
    EXPECT_EQ(result.refusal.line, c.line) << c.name;
    EXPECT_FALSE(result.refusal.message.empty()) << c.name;
    if (c.line > 0) {
      EXPECT_NE(result.refusal.message.find("第 " + std::to_string(c.line) + " 行"), std::string::npos) << c.name;
    }
  }
}

TEST(ProgramEncoderTest, DecodingReadsBackWhatWasEncodedAndMarksStraySymbols) {
  const Codes codes = Encoded("D\r\nN0001 B 1000 B 2000 B 2000 GY L2\r\nN0002 B 0 B 0 B 30 GX SR3\r\n");
  EXPECT_EQ(DecodeSymbols(codes), (std::vector<std::string>{"D", "B1000 B2000 B2000 GY L2", "B0 B0 B30 GX SR3"}));
  // GX, code 2, with no block before it reads as "?2". The next symbols give B1 and then a B with
  // no digits, shown as "B ?".
  EXPECT_EQ(DecodeSymbols({2, 19, 14, 19}), (std::vector<std::string>{"?2", "B1 B ?"}));
}

// Every kind of block the writer writes, with end-point comments: lines along each axis and into each
// quadrant, quarter arcs starting in each quadrant both ways round, stops and process lines.
std::string WriterProgram() {
  SystemSettings settings;
  // The program starts at the origin, so each LineBy is taken relative to the previous point.
  Program3B program({0, 0}, settings);
  program.SetEndPointComments(true);
  program.Stop();
  // Moves cover each axis both ways and all four quadrants, including a seven-digit field.
  for (MicroPoint move : {MicroPoint{5000, 0}, MicroPoint{0, 7000}, MicroPoint{-5000, 0}, MicroPoint{0, -7000},
                          MicroPoint{1234567, 89}, MicroPoint{-3, 4}, MicroPoint{-4000, -3000}, MicroPoint{2, -9}})
    program.LineBy(move);
  program.TextLine(TimesText(1, 32, 8, 6, 5));
  const double r = 5.0;
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    for (bool ccw : {true, false}) {
      // For quadrant 0 the start angle is 45 degrees, so with r = 5 the arc starts near (3.536,
      // 3.536). The end point b lies a quarter turn on, either way round.
      const double a = (45.0 + 90.0 * quadrant) * std::numbers::pi / 180.0;
      const double b = a + (ccw ? 1 : -1) * std::numbers::pi / 2;
      ElementRecord arc;
      arc.kind = ccw ? EntityKind::ArcCcw : EntityKind::ArcCw;
      arc.geom = {0, 0, r, r * std::cos(a), r * std::sin(a), r * std::cos(b), r * std::sin(b)};
      // The line to the arc's start is written first, so each arc block begins where the previous
      // block ended.
      program.LineTo(arc.Start());
      program.Element(arc);
    }
  }
  program.Stop();
  program.Stop();
  return program.Text();
}

TEST(ProgramEncoderTest, WriterProgramsGiveTheBytesOfTheFixedColumns) {
  std::vector<std::pair<std::string, std::string>> programs = {{"writer", WriterProgram()}};
  for (const auto& entry : std::filesystem::directory_iterator(ZANTOR_FIXTURES))
    if (entry.path().extension() == ".3b") programs.emplace_back(entry.path().filename(), test::ReadFileBytes(entry.path()));
  // At least one fixture must be found besides the writer's program.
  ASSERT_GE(programs.size(), 2u);
  for (const auto& [name, text] : programs) {
    const Codes codes = Encoded(text);
    EXPECT_FALSE(codes.empty()) << name;
    EXPECT_EQ(codes, ColumnRule(text)) << name;
  }
  // The writer's program holds every machining code.
  std::string moves;
  // The text after a block's last blank is its machining code. The trailing comma stops L1 from
  // matching L10-style prefixes in the find below.
  for (const std::string& block : DecodeSymbols(Encoded(programs[0].second)))
    if (block != "D") moves += block.substr(block.rfind(' ')) + ",";
  for (const char* move : {"L1", "L2", "L3", "L4", "SR1", "SR2", "SR3", "SR4", "NR1", "NR2", "NR3", "NR4"})
    EXPECT_NE(moves.find(std::string(" ") + move + ","), std::string::npos) << move;
}

}  // namespace
}  // namespace zantor
