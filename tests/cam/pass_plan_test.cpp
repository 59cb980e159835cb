// The multi-pass plan of the dialog: automatic pass offsets for punch and die, and the checks of "确认".
#include <gtest/gtest.h>

#include <vector>

#include "cam/pass_plan.h"
#include "support/test_support.h"

namespace zantor {
namespace {

// One row of the automatic table: the pass count and punch-die mode passed to AutoPassOffsets, and
// the offsets in micrometres it should return. An empty list means every offset is expected to be
// 0.
struct AutoCase {
  int32_t passes;
  int32_t punchDie;
  std::vector<int32_t> offsets;  // pass 1 first; the rest 0
};

// Every row uses a base offset of 100, so the last listed offset is 100 and the earlier ones sit
// above it. For example, 3 passes in mode 1 give 140, 130, 100. The rows 7/2, 1/1 and 8/2 still
// return a value, but with all offsets 0.
TEST(AutoPassOffsetsTest, TableFromTheBaseOffset) {
  const AutoCase cases[] = {
      {2, 1, {110, 100}},
      {3, 1, {140, 130, 100}},
      {4, 1, {150, 140, 110, 100}},
      {5, 1, {155, 145, 115, 105, 100}},
      {6, 1, {157, 147, 117, 107, 102, 100}},
      {7, 1, {158, 148, 118, 108, 103, 101, 100}},
      {2, 2, {130, 100}},
      {3, 2, {140, 110, 100}},
      {4, 2, {145, 115, 105, 100}},
      {5, 2, {147, 117, 107, 102, 100}},
      {6, 2, {148, 118, 108, 103, 101, 100}},
      {7, 2, {}},
      {1, 1, {}},
      {8, 2, {}},
  };
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.passes << " passes, mode " << c.punchDie);
    const auto offsets = AutoPassOffsets(c.passes, 100, c.punchDie);
    ASSERT_TRUE(offsets);
    // This is a zero-filled array of kPassCount entries. The expected list is copied over its
    // start, so the passes it does not list compare as 0.
    std::array<int32_t, kPassCount> expected{};
    std::copy(c.offsets.begin(), c.offsets.end(), expected.begin());
    EXPECT_EQ(offsets->passOffsetsUm, expected);
    // With base 100, only mode 1 reports a cut-off offset, and that offset is 130. Mode 2 reports
    // none.
    EXPECT_EQ(offsets->cutOffOffsetUm, c.punchDie == 1 ? std::optional<int32_t>(130) : std::nullopt);
  }
  // Mode 0 means no punch-die choice was made, and the call returns an empty result.
  EXPECT_FALSE(AutoPassOffsets(3, 100, 0));  // "凸凹模必须选择!"
}

class MultiPassPlanTest : public ::testing::Test, public test::DocFixture {};

// The checks run in order: punch-die mode, then cut-off mode, then pass count. Each refusal
// returns its own message, and a count of 11 passes is refused.
TEST_F(MultiPassPlanTest, ConfirmChecksTheChoicesAndStoresTheCutOffWhereThePassReadsIt) {
  MultiPassPlan plan;
  plan.passCount = 3;
  EXPECT_EQ(StoreMultiPassPlan(*doc, plan), "凸凹模必须选择!");
  plan.punchDieMode = 1;
  EXPECT_EQ(StoreMultiPassPlan(*doc, plan), "是否一次切断必须选择!");
  plan.cutOffMode = 0;
  plan.passCount = 11;
  EXPECT_EQ(StoreMultiPassPlan(*doc, plan), "切割次数错误!");
  EXPECT_EQ(doc->passCount, 0);  // nothing stored by a refusal
  plan.passCount = 3;
  plan.passOffsetsUm = {140, 130, 100};
  plan.cutOffOffsetUm = 130;
  // nullopt means the plan was accepted. The cut-off offset is stored in passOffsetUm at
  // kCutOffOffsetIndex, beside the pass offsets.
  EXPECT_EQ(StoreMultiPassPlan(*doc, plan), std::nullopt);
  EXPECT_EQ(doc->passCount, 3);
  EXPECT_EQ(doc->punchDieMode, 1);
  EXPECT_EQ(doc->cutOffMode, 0);
  EXPECT_EQ(doc->passOffsetUm[0], 140);
  EXPECT_EQ(doc->passOffsetUm[2], 100);
  EXPECT_EQ(doc->passOffsetUm[kCutOffOffsetIndex], 130);
}

}  // namespace
}  // namespace zantor
