// main.nc read back as the controller reads it: the writer's files are accepted with their moves and
// totals, and every kind of bad line is refused with its line number.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "technology/controller_job.h"

namespace zantor {
namespace {

// A type 8 header for pass 1 with five parameters and the final field 0, as the reader requires.
constexpr char kHeader1[] = "8 1 10 11 12 13 14 0\r\n";
// A type 7 record with pause type 0: a plain stop, counted among the pauses.
constexpr char kStop[] = "7 0 0 0 0 0 0 0\r\n";

// A type-1 record: three zero fields, then the start and end coordinates. std::to_string writes
// six decimals, which the reader accepts.
std::string Line(int type, Point from, Point to) {
  return std::to_string(type) + " 0 0 0 " + std::to_string(from.x) + ' ' + std::to_string(from.y) + ' ' +
         std::to_string(to.x) + ' ' + std::to_string(to.y) + "\r\n";
}

// The records are: header, lead-in, circle, pause 3, partner, stop, pass-2 header, lead-out, stop,
// jump, stop, then path 2's header, lead-in and final line, 14 in all.
TEST(ControllerJob, TwoPathsWithTheirMovesAndTotals) {
  const std::string text = std::string(kHeader1) + Line(1, {5, 5}, {0, 0}) +         // lead-in
                           "2 0 5 5 0 0 0 0\r\n" +                                   // full circle about (0, 5)
                           "7 3 0 0 0 0 0 0\r\n" + "4 0 0 0 5 5 0 0\r\n" +           // a pause, a partner
                           kStop + "8 2 20 21 22 23 24 0\r\n" + Line(1, {0, 0}, {5, 5}) +  // lead-out
                           kStop + Line(1, {5, 5}, {25, 5}) + kStop +               // the jump
                           kHeader1 + Line(1, {25, 5}, {20, 0}) + Line(1, {20, 0}, {30, 0});
  const JobReadResult read = ReadControllerJob(text);
  ASSERT_TRUE(read.job) << read.error;
  const std::vector<JobRecord>& r = read.job->records;
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[1].move, WireMove::LeadIn);
  EXPECT_EQ(r[2].move, WireMove::Cut);
  EXPECT_EQ(r[3].pauseType, 3);
  EXPECT_EQ(r[4].kind, JobRecordKind::Partner);
  EXPECT_EQ(r[4].element.kind, EntityKind::Line);
  EXPECT_EQ(r[6].parameters, (std::array<int32_t, 5>{20, 21, 22, 23, 24}));
  EXPECT_EQ(r[7].move, WireMove::LeadOut);
  EXPECT_EQ(r[7].pass, 2);
  EXPECT_EQ(r[9].move, WireMove::Jump);
  EXPECT_EQ(r[9].path, 1);
  EXPECT_EQ(r[11].path, 2);
  EXPECT_EQ(r[12].move, WireMove::LeadIn);
  // The last line ends at (30, 0), not on the threading point, so it counts as a cut and not as a
  // lead-out.
  EXPECT_EQ(r[13].move, WireMove::Cut);  // ends elsewhere: no lead-out
  const JobTotals& t = read.job->totals;
  // Paths are counted by pass-1 headers, passes by all three headers, and elements as the six
  // lines and circle without the partner. Pauses are the three stops plus the type-3 pause.
  EXPECT_EQ(t.paths, 2);
  EXPECT_EQ(t.passes, 3);
  EXPECT_EQ(t.elements, 6);
  EXPECT_EQ(t.pauses, 4);
  // The circle about (0, 5) with radius 5 reaches x = −5 and y = 10.
  EXPECT_DOUBLE_EQ(t.minX, -5);  // the circle's leftmost point
  EXPECT_DOUBLE_EQ(t.maxY, 10);
  EXPECT_DOUBLE_EQ(t.maxX, 30);
  const double diagonal = std::sqrt(50.0);
  // Three √50 diagonals (two lead-ins and the lead-out), the circle's 2π·5, the 20 mm jump and the
  // final 10 mm line; the partner adds nothing.
  EXPECT_NEAR(t.wireTravel, 3 * diagonal + 10 * std::numbers::pi + 20 + 10, 1e-9);
}

// No jump line comes between the stop and the second pass-1 header, and the paths total stays at
// 1.
TEST(ControllerJob, TabCutByEveryPassStaysInItsPath) {
  const std::string text = std::string(kHeader1) + Line(1, {0, 0}, {1, 0}) + "8 2 0 0 0 0 0 0\r\n" +
                           Line(1, {1, 0}, {0, 0}) + kStop + kHeader1 + Line(1, {0, 0}, {2, 0}) + kStop;
  const JobReadResult read = ReadControllerJob(text);
  ASSERT_TRUE(read.job) << read.error;
  EXPECT_EQ(read.job->totals.paths, 1);
}

// Line numbers count from 1, and each message is compared in full. The tab case shows that only
// spaces separate fields, so "1\t0" is read as a single field.
TEST(ControllerJob, BadLinesAreRefusedWithTheirNumber) {
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "文件是空的"},
      {"seven fields", std::string(kHeader1) + "1 0 0 0 0 0 0\r\n", "第2行: 应有8个字段,实有7个"},
      {"unknown type", std::string(kHeader1) + "9 0 0 0 0 0 0 0\r\n", "第2行: 未知的记录类型 9"},
      {"not a number", std::string(kHeader1) + "1 0 0 x 0 0 0 0\r\n", "第2行: 数值无效: x"},
      {"infinite", std::string(kHeader1) + "1 0 0 0 inf 0 0 0\r\n", "第2行: 数值无效: inf"},
      {"no header first", "1 0 0 0 0 0 0 0\r\n", "第1行: 文件应以第1遍的工艺记录开始"},
      {"first header not pass 1", "8 2 0 0 0 0 0 0\r\n", "第1行: 文件应以第1遍的工艺记录开始"},
      {"pass skipped", std::string(kHeader1) + "8 3 0 0 0 0 0 0\r\n", "第2行: 第3遍不在第1遍之后"},
      {"header with a fraction", "8 1 0.5 0 0 0 0 0\r\n", "第1行: 工艺记录的字段应为整数: 0.5"},
      {"header ends not with 0", "8 1 0 0 0 0 0 1\r\n", "第1行: 工艺记录的最后一个字段应为0"},
      {"pause type too high", std::string(kHeader1) + "7 51 0 0 0 0 0 0\r\n", "第2行: 暂停类型应为0到50的整数"},
      {"pause with a value", std::string(kHeader1) + "7 0 0 0 1 0 0 0\r\n", "第2行: 暂停记录的字段5应为0"},
      {"partner without element", std::string(kHeader1) + "4 0 0 0 0 0 0 0\r\n", "第2行: 上轮廓记录前没有加工图素"},
      {"arc without radius", std::string(kHeader1) + "2 0 0 0 0 0 0 0\r\n", "第2行: 圆弧半径应大于0"},
      {"tab separated", std::string(kHeader1) + "1\t0 0 0 0 0 0 0\r\n", "第2行: 应有8个字段,实有7个"},
  };
  // Every bad text gives no job and exactly its expected error.
  for (const auto& c : cases) {
    const JobReadResult read = ReadControllerJob(c.text);
    EXPECT_FALSE(read.job) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace zantor
