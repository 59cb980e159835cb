// The multi-pass dialog and the per-pass parameter dialog: what their buttons do to the fields, and
// what "确认" stores.
#include "cam/pass_plan_dialogs.h"

#include <bit>
#include <cmath>
#include <cstdio>

#include "cam/pass_plan.h"
#include "cam/path_dialogs.h"
#include "model/edit_snapshot.h"

namespace zantor {
namespace {

// Indexed by pass from 0, so pass 0 reads "一"; PassOrdinal gives an empty view for any index
// outside 0..kPassCount-1.
constexpr std::string_view kOrdinals[kPassCount] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
// The column of a pass's parameter row that holds the feed; PassParameterText shows it fourth and
// StorePassParameters writes it.
constexpr int32_t kFeedColumn = 9;
// The largest int32_t as a double; magnitudes above it are turned away before any cast to int32_t.
constexpr double kLargestEditValue = 2147483647.0;

// The whole number an edit shows, rounded (the base offset opens as "%lf "); an empty edit, and text
// that is no number, count as 0 (the keypad only types digits).
int32_t EditValue(const std::string& text) {
  // 12.6 rounds to 13 and -0.5 to -1, because lround rounds halves away from zero; 3e9 is past the
  // bound and gives 0.
  const std::optional<double> value = DialogNumber(text);
  if (!value || std::fabs(*value) > kLargestEditValue) return 0;
  return static_cast<int32_t>(std::lround(*value));
}

// The ticks of the steps that add up to at most `value`, taking the largest step first.
template <size_t N>
std::array<bool, N> SplitGreedily(int32_t value, const std::array<int32_t, N>& steps) {
  // The steps must be listed largest first. With {32, 16, 8, 4} and 44: 32 is ticked leaving 12,
  // 16 is skipped, 8 is ticked leaving 4, 4 is ticked, giving {true, false, true, true}. A
  // remainder below the last step is dropped: 46 leaves 2 and splits like 44.
  std::array<bool, N> ticks{};
  for (size_t i = 0; i < N; ++i) {
    if (value < steps[i]) continue;
    ticks[i] = true;
    value -= steps[i];
  }
  return ticks;
}

// This undoes SplitGreedily for sums the steps can make; {true, false, true, true} of the width
// steps gives 32 + 8 + 4 = 44.
template <size_t N>
int32_t SumOfTicks(const std::array<bool, N>& ticks, const std::array<int32_t, N>& steps) {
  int32_t sum = 0;
  for (size_t i = 0; i < N; ++i) sum += ticks[i] ? steps[i] : 0;
  return sum;
}

}  // namespace

std::string_view PassOrdinal(int32_t pass) { return pass >= 0 && pass < kPassCount ? kOrdinals[pass] : ""; }

// Pass offsets are coded as 1 + pass, between PassCount (0) and CutOffOffset (kPassCount + 1), so
// the default branch subtracts 1; PassOffsetField(3) is 4 and reaches passOffsets[3]. None, and
// any other value, fall back to the entry itself.
std::string& KeypadFieldText(Cduobqgdlg& dialog, KeypadField field) {
  switch (field) {
    case KeypadField::PassCount: return dialog.passCount;
    case KeypadField::CutOffOffset: return dialog.cutOffOffset;
    case KeypadField::BaseOffset: return dialog.baseOffset;
    case KeypadField::None: break;
    default: {
      const int32_t pass = static_cast<int32_t>(field) - 1;
      if (pass >= 0 && pass < kPassCount) return dialog.passOffsets[pass];
    }
  }
  return dialog.entry;
}

void ChooseKeypadTarget(Cduobqgdlg& dialog, KeypadField field) {
  dialog.keypadTarget = field;
  // With the entry cleared, the first digit typed replaces the edit's old text instead of adding
  // to it.
  dialog.entry.clear();
}

void PressKeypad(Cduobqgdlg& dialog, std::string_view key) {
  if (dialog.keypadTarget == KeypadField::None) return;
  if (key == kKeypadBack) {
    if (!dialog.entry.empty()) dialog.entry.pop_back();
  } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    // Digits past kKeypadChars are dropped, but the target is still rewritten. Nine digits stay
    // below the int32_t bound that EditValue accepts.
    if (dialog.entry.size() < kKeypadChars) dialog.entry += key[0];
  } else {
    return;
  }
  // The whole edit is replaced on every key, so it always shows exactly what was typed since its
  // "修改".
  KeypadFieldText(dialog, dialog.keypadTarget) = dialog.entry;
}

std::string PassParameterText(const Document& doc, int32_t pass) {
  const auto& row = doc.passParams[pass];
  char text[80];
  // The third number counts the set bits of the pass's power-tube mask; a mask of 0b1011 shows 3.
  std::snprintf(text, sizeof text, "%d  %d  %d  %d", row[0], row[1],
                std::popcount(static_cast<uint32_t>(doc.powerTubeMask[pass])), row[kFeedColumn]);
  return text;
}

Cduobqgdlg OpenMultiPassDialog(Document& doc) {
  Cduobqgdlg dialog;
  dialog.passCount = std::to_string(doc.passCount);
  // Any stored mode other than 1 or 2 opens as nothing chosen.
  dialog.punchDie = doc.punchDieMode == 1 || doc.punchDieMode == 2 ? doc.punchDieMode : 0;
  // Without a plan nothing is chosen yet; a plan shows how its tab is cut off.
  dialog.cutOffChoice = dialog.punchDie == 0 ? -1 : doc.cutOffMode == 0 ? 0 : 1;
  for (int32_t k = 0; k < kPassCount; ++k) {
    dialog.passOffsets[k] = std::to_string(doc.passOffsetUm[k]);
    dialog.passParameters[k] = PassParameterText(doc, k);
  }
  dialog.cutOffOffset = std::to_string(doc.passOffsetUm[kCutOffOffsetIndex]);
  char base[400];
  // "%lf " prints six decimals and a space, so 150 shows as "150.000000 ".
  std::snprintf(base, sizeof base, "%lf ", doc.pathOffsetUm[0]);
  dialog.baseOffset = base;
  // All three callbacks capture doc by reference, so the document must outlive the returned
  // dialog.
  dialog.editPass = [&doc](Cduobqgdlg& d, int32_t pass) { EditPassParameters(doc, d, pass); };
  dialog.autoOffsets = [&doc](Cduobqgdlg& d) { FillAutoPassOffsets(doc, d); };
  dialog.confirm = [&doc](Cduobqgdlg& d) { return ConfirmMultiPassDialog(doc, d); };
  return dialog;
}

void FillAutoPassOffsets(Document& doc, Cduobqgdlg& dialog) {
  // The pass edits are reset first, so a refusal leaves zeros in them. The cut-off edit changes
  // only when a punch gives it a value.
  dialog.passOffsets.fill("0");
  // The edits are read as they stand now, so keypad input that was never confirmed counts.
  const auto offsets = AutoPassOffsets(EditValue(dialog.passCount), EditValue(dialog.baseOffset), dialog.punchDie);
  if (!offsets) {
    doc.ui->MessageBox("提示", "凸凹模必须选择!");
    return;
  }
  for (int32_t k = 0; k < kPassCount; ++k) dialog.passOffsets[k] = std::to_string(offsets->passOffsetsUm[k]);
  if (offsets->cutOffOffsetUm) dialog.cutOffOffset = std::to_string(*offsets->cutOffOffsetUm);
}

bool ConfirmMultiPassDialog(Document& doc, Cduobqgdlg& dialog) {
  MultiPassPlan plan;
  // An empty or unreadable edit is stored as 0 rather than refused; only StoreMultiPassPlan can
  // refuse the plan.
  plan.passCount = EditValue(dialog.passCount);
  plan.punchDieMode = dialog.punchDie;
  plan.cutOffMode = dialog.cutOffChoice;
  for (int32_t k = 0; k < kPassCount; ++k) plan.passOffsetsUm[k] = EditValue(dialog.passOffsets[k]);
  plan.cutOffOffsetUm = EditValue(dialog.cutOffOffset);
  const std::optional<std::string> refusal = StoreMultiPassPlan(doc, plan);
  if (!refusal) return true;
  doc.ui->MessageBox("提示", *refusal);
  return false;
}

Cjiagcsdlg OpenPassParametersDialog(Document& doc, int32_t pass) {
  Cjiagcsdlg dialog;
  dialog.pass = pass;
  const auto& row = doc.passParams[pass];
  // A width the steps cannot make exactly, such as 46, reopens as 44 and is stored as 44 if
  // confirmed.
  dialog.width = SplitGreedily(row[0], kPulseWidthSteps);
  dialog.interval = SplitGreedily(row[1], kPulseIntervalSteps);
  for (size_t tube = 0; tube < dialog.powerTubes.size(); ++tube)
    dialog.powerTubes[tube] = (doc.powerTubeMask[pass] >> tube & 1) != 0;
  dialog.feed = std::to_string(row[kFeedColumn]);
  dialog.confirm = [&doc](Cjiagcsdlg& d) { return StorePassParameters(doc, d); };
  return dialog;
}

bool StorePassParameters(Document& doc, const Cjiagcsdlg& dialog) {
  // The feed is checked before anything is written, so a refusal leaves the row and the mask as
  // they were. 12.5 is refused; 12 and -3 pass.
  const std::optional<double> feed = DialogNumber(dialog.feed);
  if (!feed || *feed != std::trunc(*feed) || std::fabs(*feed) > kLargestEditValue) {
    doc.ui->MessageBox("提示", "进给必须是整数!");
    return false;
  }
  // An out-of-range pass is refused without a message.
  if (dialog.pass < 0 || dialog.pass >= kPassCount) return false;
  auto& row = doc.passParams[dialog.pass];
  row[0] = SumOfTicks(dialog.width, kPulseWidthSteps);
  row[1] = SumOfTicks(dialog.interval, kPulseIntervalSteps);
  row[kFeedColumn] = static_cast<int32_t>(*feed);
  int32_t mask = 0;
  for (size_t tube = 0; tube < dialog.powerTubes.size(); ++tube)
    if (dialog.powerTubes[tube]) mask |= 1 << tube;
  doc.powerTubeMask[dialog.pass] = mask;
  return true;
}

void EditPassParameters(Document& doc, Cduobqgdlg& dialog, int32_t pass) {
  if (pass < 0 || pass >= kPassCount) return;
  Cjiagcsdlg parameters = OpenPassParametersDialog(doc, pass);
  doc.ui->RunDialog(parameters);
  // The parameter dialog's "确认" writes straight into the document, so the row's text is refreshed
  // however that dialog closed.
  dialog.passParameters[pass] = PassParameterText(doc, pass);
}

bool MultiPassCommand(Document& doc) {
  const auto parametersBefore = doc.passParams;
  Cduobqgdlg dialog = OpenMultiPassDialog(doc);
  const bool stored = doc.ui->RunDialog(dialog);
  // "修改加工参数" stores at once, so a cancelled plan may still have changed the pass parameters.
  if (stored || doc.passParams != parametersBefore) WriteSnapshot(doc);
  // The view is repainted after every close, confirmed or not.
  doc.ui->Repaint();
  return stored;
}

}  // namespace zantor
