// Automatic pass offsets and the stored plan.
#include "cam/pass_plan.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zantor {
namespace {

// Offsets above the base offset of each pass, pass 1 first, for 2 to 7 passes.
const std::vector<int32_t> kPunchSteps[] = {
    {10, 0}, {40, 30, 0}, {50, 40, 10, 0}, {55, 45, 15, 5, 0}, {57, 47, 17, 7, 2, 0}, {58, 48, 18, 8, 3, 1, 0},
};
// Indexed, like the punch table, by pass count minus 2. With five rows it covers 2 to 6 passes.
const std::vector<int32_t> kDieSteps[] = {
    {30, 0}, {40, 10, 0}, {45, 15, 5, 0}, {47, 17, 7, 2, 0}, {48, 18, 8, 3, 1, 0},
};

// The cut-off pass of a punch runs this far outside the base offset.
constexpr int32_t kCutOffAboveBaseUm = 30;

}  // namespace

std::optional<AutoOffsets> AutoPassOffsets(int32_t passCount, int32_t baseUm, int32_t punchDieMode) {
  // Only punch (1) and die (2) get offsets; any other mode yields nothing.
  if (punchDieMode != 1 && punchDieMode != 2) return std::nullopt;
  AutoOffsets offsets;
  const bool punch = punchDieMode == 1;
  const std::span<const std::vector<int32_t>> table =
      punch ? std::span<const std::vector<int32_t>>(kPunchSteps) : std::span<const std::vector<int32_t>>(kDieSteps);
  // Pass counts with no table row leave passOffsetsUm as AutoOffsets sets it. For example, punch
  // with 3 passes and base 100 gives the row {40, 30, 0}, which yields 140, 130 and 100, with a
  // cut-off offset of 130.
  if (passCount >= 2 && passCount - 2 < static_cast<int32_t>(table.size())) {
    const std::vector<int32_t>& steps = table[passCount - 2];
    for (size_t k = 0; k < steps.size(); ++k) offsets.passOffsetsUm[k] = baseUm + steps[k];
  }
  // Only a punch has the extra cut-off pass.
  if (punch) offsets.cutOffOffsetUm = baseUm + kCutOffAboveBaseUm;
  return offsets;
}

std::optional<std::string> MultiPassPlanRefusal(const MultiPassPlan& plan) {
  // The checks run in this order, so a missing punch/die choice is reported before a bad cut-off
  // choice or pass count. Cut-off mode is checked only for a punch.
  if (plan.punchDieMode != 1 && plan.punchDieMode != 2) return "凸凹模必须选择!";
  if (plan.punchDieMode == 1 && plan.cutOffMode != 0 && plan.cutOffMode != 1) return "是否一次切断必须选择!";
  if (plan.passCount < 1 || plan.passCount > kPassCount) return "切割次数错误!";
  return std::nullopt;
}

MultiPassPlan StoredMultiPassPlan(const Document& doc) {
  MultiPassPlan plan;
  plan.passCount = doc.passCount;
  plan.punchDieMode = doc.punchDieMode;
  plan.cutOffMode = doc.cutOffMode;
  // Only the first kPassCount offsets belong to the passes. The cut-off offset lives separately,
  // at kCutOffOffsetIndex.
  std::copy_n(doc.passOffsetUm.begin(), kPassCount, plan.passOffsetsUm.begin());
  plan.cutOffOffsetUm = doc.passOffsetUm[kCutOffOffsetIndex];
  return plan;
}

std::optional<std::string> StoreMultiPassPlan(Document& doc, const MultiPassPlan& plan) {
  if (std::optional<std::string> refusal = MultiPassPlanRefusal(plan)) return refusal;
  doc.punchDieMode = plan.punchDieMode;
  // Any cut-off mode other than 0 is stored as 1; a die plan's cut-off mode is not validated
  // first.
  doc.cutOffMode = plan.cutOffMode == 0 ? 0 : 1;
  doc.passCount = plan.passCount;
  std::copy(plan.passOffsetsUm.begin(), plan.passOffsetsUm.end(), doc.passOffsetUm.begin());
  // Written after the pass offsets, so the cut-off value stays in its own index.
  doc.passOffsetUm[kCutOffOffsetIndex] = plan.cutOffOffsetUm;
  return std::nullopt;
}

}  // namespace zantor
