// The multi-pass plan as the dialog "多遍切割" edits it: the automatic pass offsets and the checks and
// storing of "确认".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/document.h"

namespace zantor {

/// Pass offsets computed from the pass count and the base offset.
struct AutoOffsets {
  std::array<int32_t, kPassCount> passOffsetsUm{};  // pass 1 first; 0 beyond the pass count
  std::optional<int32_t> cutOffOffsetUm;              // set for a punch
};

/// "自动计算多次切割补偿": the offsets of `passCount` passes (2 to 7; other counts, and 7 for a die, give
/// zeros) ending at baseUm, for a punch (punchDieMode 1) or a die (2); a punch's cut-off offset is
/// baseUm + 30. nullopt when neither is chosen ("凸凹模必须选择!").
std::optional<AutoOffsets> AutoPassOffsets(int32_t passCount, int32_t baseUm, int32_t punchDieMode);

/// The values of the dialog.
struct MultiPassPlan {
  int32_t passCount = 0;
  int32_t punchDieMode = 0;  // 0 not chosen, 1 punch, 2 die
  int32_t cutOffMode = -1;   // -1 not chosen, 0 once ("一次"), 1 by every pass ("多次")
  std::array<int32_t, kPassCount> passOffsetsUm{};
  int32_t cutOffOffsetUm = 0;
};

/// Why a plan cannot be used: no punch or die ("凸凹模必须选择!"), a punch without a cut-off choice
/// ("是否一次切断必须选择!") or a pass count outside 1 to 10 ("切割次数错误!"); nullopt for a usable plan.
std::optional<std::string> MultiPassPlanRefusal(const MultiPassPlan& plan);

/// The plan the document holds now (pass offsets and cut-off offset included).
MultiPassPlan StoredMultiPassPlan(const Document& doc);

/// "确认": refuses a plan without punch or die ("凸凹模必须选择!"), a punch without a cut-off choice
/// ("是否一次切断必须选择!") or a pass count outside 1 to 10 ("切割次数错误!"), returning that text; otherwise
/// stores the plan (pass offsets at 0..9, the cut-off offset at kCutOffOffsetIndex, where the extra
/// cut-off pass reads it) and returns nullopt.
std::optional<std::string> StoreMultiPassPlan(Document& doc, const MultiPassPlan& plan);

}  // namespace zantor
