// The clear-corner depth dialog: what it takes, and qingjsd.txt as it writes it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"
#include "technology/clear_corner_depth.h"

namespace zantor {
namespace {

// Accepted values run from 1 to 1000000, with surrounding whitespace allowed. Signs, fractions,
// inner spaces, trailing letters, zero and values too large for int32 are refused.
TEST(ClearCornerDepth, TakesOnlyAPositiveWholeNumber) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"250", 250}, {" 1\t", 1}, {"1000000", 1000000}, {"0", std::nullopt},      {"-5", std::nullopt},
      {"2.5", std::nullopt}, {"", std::nullopt}, {"12a", std::nullopt}, {"1000001", std::nullopt},
      {"99999999999", std::nullopt}, {"+7", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ClearCornerDepthValue(c.text), c.value) << '"' << c.text << '"';
}

class ClearCornerDepthTest : public test::DocFixture, public testing::Test {
 protected:
  ClearCornerDepthTest() { std::filesystem::create_directories(dir / "work"); }
  // Records the text the dialog opened with in shown, puts the typed text in its place and returns
  // true, as a confirmed dialog would.
  void Answer(const char* typed) {
    ui.AnswerNextDialog([this, typed](DialogRequest& request) {
      auto& depth = dynamic_cast<ClearCornerDepthRequest&>(request);
      shown = depth.depthUm;
      depth.depthUm = typed;
      return true;
    });
  }
  std::string shown;
};

TEST_F(ClearCornerDepthTest, ConfirmedDepthIsStoredAndWritten) {
  doc->settings.clearCornerDepthUm = 100;
  Answer("250");
  EXPECT_TRUE(DefineClearCornerDepth(*doc));
  // The dialog is filled with the current depth as text.
  EXPECT_EQ(shown, "100");
  EXPECT_EQ(doc->settings.clearCornerDepthUm, 250);
  // The depth is stored as the number followed by CR LF.
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "qingjsd.txt"), "250\r\n");
}

TEST_F(ClearCornerDepthTest, RefusedOrCancelledDepthChangesNothing) {
  test::WriteFileBytes(dir / "work" / "qingjsd.txt", "100\r\n");
  // The answer covers only the next dialog, so the second call below gets no answer and counts as
  // cancelled.
  Answer("0");
  EXPECT_FALSE(DefineClearCornerDepth(*doc));
  // Refusing 0 shows exactly one message and keeps the stored depth and file as they were.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(DefineClearCornerDepth(*doc));  // cancelled
  EXPECT_EQ(doc->settings.clearCornerDepthUm, 100);
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "qingjsd.txt"), "100\r\n");
}

TEST_F(ClearCornerDepthTest, UnwritableFileIsReportedAndTheDepthStaysInUse) {
  // With work/ gone, qingjsd.txt cannot be written. The call still reports success, and the new
  // depth stays in use.
  std::filesystem::remove_all(dir / "work");
  Answer("300");
  EXPECT_TRUE(DefineClearCornerDepth(*doc));
  EXPECT_TRUE(ui.SawMessage("文件打开错误!"));
  EXPECT_EQ(doc->settings.clearCornerDepthUm, 300);
}

}  // namespace
}  // namespace zantor
