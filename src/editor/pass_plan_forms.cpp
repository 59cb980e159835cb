// The multi-pass forms: keypad edits, the two combo boxes, the buttons and the ticks.
#include "editor/pass_plan_forms.h"

#include <span>

namespace zantor {
namespace {

// "修改" beside the edit, then each character on the keypad; only digits, at most kKeypadChars of them.
DialogField KeypadEdit(std::string label, Cduobqgdlg& d, KeypadField field) {
  // The form keeps a reference to d, so it must not be used once the dialog is gone. A value
  // longer than kKeypadChars or holding any non-digit is refused before the dialog is touched. An
  // empty value chooses the edit and presses kKeypadBack once. "250" chooses the edit and then
  // presses "2", "5" and "0" in that order.
  return {std::move(label), [&d, field](const std::string& value) {
            if (value.size() > kKeypadChars || value.find_first_not_of("0123456789") != std::string::npos)
              return false;
            ChooseKeypadTarget(d, field);
            if (value.empty()) PressKeypad(d, kKeypadBack);
            for (char digit : value) PressKeypad(d, std::string(1, digit));
            return true;
          }};
}

// A combo box: one of its items by its text.
DialogField Combo(std::string label, int32_t& choice, std::span<const ComboChoice> items) {
  // The text must equal an item's text exactly, and the first equal item wins. Its value is
  // written to choice, which the form holds by reference. Unknown text returns false and leaves
  // choice as it was. The span only views the items, so the array behind it must outlive the form.
  return {std::move(label), [&choice, items](const std::string& text) {
            for (const ComboChoice& item : items) {
              if (text != item.text) continue;
              choice = item.value;
              return true;
            }
            return false;
          }};
}

// Each tick becomes a button named by the group and the tick's value: group "脉宽" with value 32
// gives "脉宽32". Pressing a tick button flips it rather than setting it, so pressing it twice
// leaves it as it was.
template <size_t N>
void AddTicks(DialogForm& form, const std::string& group, std::array<bool, N>& ticks, const std::array<int32_t, N>& values) {
  for (size_t i = 0; i < N; ++i)
    form.buttons.push_back({group + std::to_string(values[i]), [&ticks, i] { ticks[i] = !ticks[i]; }});
}

constexpr int32_t kVisiblePassOffsets = kPassCount - 1;  // the tenth pass offset is hidden

}  // namespace

// Each read-only edit gets a field and a "修改" button. The edits are the pass count, the visible
// pass offsets, the cut-off offset and the base offset, in that order.
DialogForm MultiPassForm(Cduobqgdlg& d) {
  DialogForm form;
  form.caption = "多遍切割";
  form.okText = "确认";
  std::vector<std::pair<std::string, KeypadField>> edits = {{"切割次数", KeypadField::PassCount}};
  for (int32_t k = 0; k < kVisiblePassOffsets; ++k)
    edits.push_back({"第" + std::string(PassOrdinal(k)) + "遍补偿", PassOffsetField(k)});
  edits.push_back({"切断补偿", KeypadField::CutOffOffset});
  edits.push_back({"偏移量", KeypadField::BaseOffset});
  for (const auto& [label, field] : edits) {
    form.fields.push_back(KeypadEdit(label, d, field));
    // target = field copies the KeypadField into the closure, because the structured binding
    // refers into the local edits vector, which is gone once the form is returned.
    form.buttons.push_back({"修改" + label, [&d, target = field] { ChooseKeypadTarget(d, target); }});
  }
  form.fields.push_back(Combo("凸/凹模", d.punchDie, kPunchDieChoices));
  form.fields.push_back(Combo("是否一次切断", d.cutOffChoice, kCutOffChoices));
  // The ten digit buttons and the back button press the key on whichever edit was chosen last.
  for (char digit = '0'; digit <= '9'; ++digit)
    form.buttons.push_back({std::string(1, digit), [&d, digit] { PressKeypad(d, std::string(1, digit)); }});
  form.buttons.push_back({std::string(kKeypadBack), [&d] { PressKeypad(d, kKeypadBack); }});
  // autoOffsets, editPass and confirm are optional; while one is unset its button does nothing.
  form.buttons.push_back({"自动计算多次切割补偿", [&d] { if (d.autoOffsets) d.autoOffsets(d); }});
  // Unlike the offset edits, these buttons cover all kPassCount passes, including the one whose
  // offset edit is hidden.
  for (int32_t k = 0; k < kPassCount; ++k)
    form.buttons.push_back({"修改第" + std::string(PassOrdinal(k)) + "遍参数", [&d, k] { if (d.editPass) d.editPass(d, k); }});
  // With no confirm handler the form is accepted as it stands.
  form.accept = [&d] { return !d.confirm || d.confirm(d); };
  return form;
}

DialogForm PassParametersForm(Cjiagcsdlg& d) {
  DialogForm form;
  form.caption = "修改加工参数";
  form.okText = "确认";
  // The feed takes any text unchecked, and its setter always succeeds.
  form.fields = {{"进给", [&d](const std::string& value) {
                    d.feed = value;
                    return true;
                  }}};
  AddTicks(form, "脉宽", d.width, kPulseWidthSteps);
  AddTicks(form, "脉间", d.interval, kPulseIntervalSteps);
  std::array<int32_t, 8> tubes{};
  // Tubes are numbered from 1, giving the buttons "功率管1" to "功率管8".
  for (size_t i = 0; i < tubes.size(); ++i) tubes[i] = static_cast<int32_t>(i) + 1;
  AddTicks(form, "功率管", d.powerTubes, tubes);
  form.accept = [&d] { return !d.confirm || d.confirm(d); };
  return form;
}

}  // namespace zantor
