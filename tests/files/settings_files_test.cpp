// The settings files and the system-parameter dialog.
#include <gtest/gtest.h>

#include <optional>

#include "files/settings_files.h"
#include "files/system_parameters.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Checks how ReadSettings fills doc->settings from sys.txt, qingjsd.txt and offset.txt in the
// fixture's work folder. It also checks how WriteSystemSettings writes sys.txt, and how
// EditSystemParameters runs its dialog through answers queued on ui. The read cases share one loop
// that rewrites the three files before each call. The dialog tests chain two answers, so a refused
// entry leads to a second showing. The constant holds the exact bytes written for a default
// SystemSettings: five values on CRLF lines, with the doubles given six decimals.
constexpr const char* kDefaultSysTxt = "10000.000000\r\n0.010000\r\n40\r\n0\r\n0.010000\r\n";

class SettingsTest : public ::testing::Test, public test::DocFixture {
 protected:
  // Every file read or written here sits under dir/work, so the folder must exist before any test;
  // the tests that delete it rely on that to make writing fail.
  SettingsTest() { fs::create_directory(dir / "work"); }
  // A nullopt leaves the file absent, whereas an empty string writes an empty file; the table has
  // both cases, and both end in defaults.
  void PutWorkFile(const char* name, const std::optional<std::string>& text) {
    if (text) test::WriteFileBytes(dir / "work" / name, *text);
  }
};

// Going by the expected values, sys supplies the five leading values, qingjsd the clear-corner
// depth and offset the current offset.
struct ReadCase {
  const char* name;
  std::optional<std::string> sys, qingjsd, offset;  // nullopt: the file is missing
  SystemSettings expected;
};

// The arguments follow the field order of SystemSettings; the trailing defaults 100 and 90 are the
// depth and offset expected when qingjsd.txt and offset.txt are missing.
SystemSettings Settings(double maxR, double minR, int delay, int join, double fit, int depth = 100,
                        double offset = 90) {
  return {maxR, minR, delay, join, fit, depth, offset};
}

TEST_F(SettingsTest, ReadsTheFilesAndFallsBackToDefaultsPerValue) {
  const SystemSettings defaults;
  // Each value falls back on its own. In "unreadable tokens", abc, 4x and nan give 10000, 40 and
  // 0.01, while 0.5 and 1 are kept; 40.5, 1.0 and 250.7 count as unreadable integers. The radius
  // pair is checked after reading: 0.005 with the default minimum 0.01 is out of order, so both
  // radii return to 10000 and 0.01 while the other values stay.
  const ReadCase cases[] = {
      {"no files", std::nullopt, std::nullopt, std::nullopt, defaults},
      {"four tokens on one line", "500 0.5 40 1", std::nullopt, std::nullopt, Settings(500, 0.5, 40, 1, 0.01)},
      {"the written format", kDefaultSysTxt, "250\r\n", "120\r\n", Settings(10000, 0.01, 40, 0, 0.01, 250, 120)},
      {"any white space", "\n 800\t0.2\r\n\r\n15 1 0.005 ignored", "250 9", "75.5 1",
       Settings(800, 0.2, 15, 1, 0.005, 250, 75.5)},
      {"empty files", "", "", "", defaults},
      {"unreadable tokens take their defaults", "abc 0.5 4x 1 nan", "deep", "-", Settings(10000, 0.5, 40, 1, 0.01)},
      {"a fraction is no integer", "500 0.5 40.5 1.0 0.02", "250.7", "+60", Settings(500, 0.5, 40, 0, 0.02, 100, 60)},
      {"infinite radius", "inf 0.5 40 1", std::nullopt, "inf", Settings(10000, 0.5, 40, 1, 0.01)},
      {"minimum above maximum", "10 20 40 1 0.02", std::nullopt, std::nullopt, Settings(10000, 0.01, 40, 1, 0.02)},
      {"minimum equal to maximum", "10 10 40 0", std::nullopt, std::nullopt, defaults},
      {"minimum zero", "10 0 40 0", std::nullopt, std::nullopt, defaults},
      {"negative radii", "-1 -2 40 0", std::nullopt, std::nullopt, defaults},
      {"minimum missing, maximum below its default", "0.005", std::nullopt, std::nullopt, defaults},
      {"a clear-corner depth below 1 um", std::nullopt, "0", std::nullopt, defaults},
      {"a negative clear-corner depth", std::nullopt, "-40", std::nullopt, defaults},
      {"the smallest clear-corner depth", std::nullopt, "1", std::nullopt, Settings(10000, 0.01, 40, 0, 0.01, 1)},
  };
  for (const auto& c : cases) {
    // Clearing all three files first keeps a file written for an earlier case from being read in a
    // case that marks it missing.
    for (const char* name : {"sys.txt", "qingjsd.txt", "offset.txt"}) fs::remove(dir / "work" / name);
    PutWorkFile("sys.txt", c.sys);
    PutWorkFile("qingjsd.txt", c.qingjsd);
    PutWorkFile("offset.txt", c.offset);
    // Each seeded field differs from its default, so a fallback that leaves a field untouched
    // fails wherever a default is expected.
    doc->settings = Settings(1, 0.5, 7, 1, 3, 7, 7);  // values of an earlier read never survive
    ReadSettings(*doc);
    const SystemSettings& s = doc->settings;
    EXPECT_EQ(s.maxArcRadius, c.expected.maxArcRadius) << c.name;
    EXPECT_EQ(s.minArcRadius, c.expected.minArcRadius) << c.name;
    EXPECT_EQ(s.mcuDelayMs, c.expected.mcuDelayMs) << c.name;
    EXPECT_EQ(s.joinByLine, c.expected.joinByLine) << c.name;
    EXPECT_EQ(s.fitPrecision, c.expected.fitPrecision) << c.name;
    EXPECT_EQ(s.clearCornerDepthUm, c.expected.clearCornerDepthUm) << c.name;
    EXPECT_EQ(s.currentOffsetUm, c.expected.currentOffsetUm) << c.name;
  }
}

TEST_F(SettingsTest, WritesSysTxtExactlyAndReadsItBack) {
  ASSERT_TRUE(WriteSystemSettings(SystemSettings{}, dir));
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "sys.txt"), kDefaultSysTxt);

  // Writing rounds to six decimals, so 123.4567891 becomes 123.456789 and 1e-7 becomes 0.000000. A
  // negative delay is written unchanged, and reading back keeps the rounded values, with a fit
  // precision of 0 accepted as it is.
  const SystemSettings custom = Settings(123.4567891, 0.0625, -3, 1, 1e-7);
  ASSERT_TRUE(WriteSystemSettings(custom, dir));
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "sys.txt"), "123.456789\r\n0.062500\r\n-3\r\n1\r\n0.000000\r\n");
  ReadSettings(*doc);
  EXPECT_EQ(doc->settings.maxArcRadius, 123.456789);
  EXPECT_EQ(doc->settings.mcuDelayMs, -3);
  EXPECT_EQ(doc->settings.fitPrecision, 0.0);

  fs::remove_all(dir / "work");
  EXPECT_FALSE(WriteSystemSettings(custom, dir));
}

TEST_F(SettingsTest, DialogShowsTheSettingsAndWritesThemOnOk) {
  // The request starts from doc->settings, so the defaults read here show as 10000.000 and 0.010.
  // OK alone writes them back byte for byte, with no message.
  ReadSettings(*doc);
  ui.AnswerNextDialog([](DialogRequest& r) {
    auto& request = dynamic_cast<SystemParametersRequest&>(r);
    EXPECT_EQ(FormatParameterEdit(request.maxArcRadius), "10000.000");
    EXPECT_EQ(FormatParameterEdit(request.minArcRadius), "0.010");
    EXPECT_FALSE(request.joinByLine);
    EXPECT_EQ(request.mcuDelayMs, 40);
    return true;
  });
  EXPECT_EQ(EditSystemParameters(*doc), SystemParametersResult::Saved);
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "sys.txt"), kDefaultSysTxt);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SettingsTest, DialogValuesTakeSinglePrecisionAndTheRadioSetsTheJoin) {
  ui.AnswerNextDialog([](DialogRequest& r) {
    auto& request = dynamic_cast<SystemParametersRequest&>(r);
    // The request holds floats: 500.1f widens to the double that prints as 500.100006. The
    // untouched minimum also passes through float, yet it still prints as 0.010000.
    request.maxArcRadius = 500.1f;
    request.joinByLine = true;
    return true;
  });
  EXPECT_EQ(EditSystemParameters(*doc), SystemParametersResult::Saved);
  EXPECT_EQ(doc->settings.maxArcRadius, static_cast<double>(500.1f));
  EXPECT_EQ(doc->settings.minArcRadius, static_cast<double>(0.01f));
  EXPECT_EQ(doc->settings.joinByLine, 1);
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "sys.txt"), "500.100006\r\n0.010000\r\n40\r\n1\r\n0.010000\r\n");
}

TEST_F(SettingsTest, DialogRefusesRadiusLimitsOutOfOrderAndStaysOpen) {
  struct Case {
    const char* name;
    float maxR, minR;
  };
  const Case refused[] = {{"minimum above maximum", 10, 20},
                          {"minimum zero", 10, 0},
                          {"negative", -5, -10},
                          // sys.txt keeps six decimals: these would read back as 0 and as equal limits
                          {"minimum zero in the file", 10, 1e-7f},
                          {"equal in the file", 0.0000012f, 0.0000011f}};
  // Messages and the dialog count are reset for each case. Two answers are queued: first the
  // refused pair, then a check that the second showing still carries the refused maximum, before
  // the valid values 50 and 0.5 are entered.
  for (const auto& c : refused) {
    ui.messages.clear();
    ui.dialogsShown = 0;
    ui.AnswerNextDialog([&](DialogRequest& r) {
      auto& request = dynamic_cast<SystemParametersRequest&>(r);
      request.maxArcRadius = c.maxR;
      request.minArcRadius = c.minR;
      return true;
    });
    ui.AnswerNextDialog([&](DialogRequest& r) {  // shown again with the refused entries
      auto& request = dynamic_cast<SystemParametersRequest&>(r);
      EXPECT_EQ(request.maxArcRadius, c.maxR) << c.name;
      request.minArcRadius = 0.5f;
      request.maxArcRadius = 50.0f;
      return true;
    });
    EXPECT_EQ(EditSystemParameters(*doc), SystemParametersResult::Saved) << c.name;
    EXPECT_EQ(ui.dialogsShown, 2) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, "最小圆弧半径必须大于0且小于最大圆弧半径!");
    EXPECT_EQ(doc->settings.maxArcRadius, 50.0) << c.name;
    EXPECT_EQ(doc->settings.minArcRadius, 0.5) << c.name;
  }
}

TEST_F(SettingsTest, CancelAfterARefusalChangesNothing) {
  // A minimum of 20000 exceeds the default maximum of 10000 and is refused. With no further answer
  // queued, the call returns Cancelled, the minimum stays 0.01 and sys.txt is never created.
  ui.AnswerNextDialog([](DialogRequest& r) {
    dynamic_cast<SystemParametersRequest&>(r).minArcRadius = 20000.0f;
    return true;
  });
  EXPECT_EQ(EditSystemParameters(*doc), SystemParametersResult::Cancelled);
  EXPECT_EQ(doc->settings.minArcRadius, 0.01);
  EXPECT_FALSE(fs::exists(dir / "work" / "sys.txt"));
}

TEST_F(SettingsTest, UnwritableFileKeepsTheValuesForThisRun) {
  // Removing the work folder makes the write fail. The result is NotSaved, yet the new maximum
  // stays in doc->settings and no message is shown.
  fs::remove_all(dir / "work");
  ui.AnswerNextDialog([](DialogRequest& r) {
    dynamic_cast<SystemParametersRequest&>(r).maxArcRadius = 300.0f;
    return true;
  });
  EXPECT_EQ(EditSystemParameters(*doc), SystemParametersResult::NotSaved);
  EXPECT_EQ(doc->settings.maxArcRadius, 300.0);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace zantor
