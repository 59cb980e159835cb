// The dialogs of the multi-pass plan as plain structs of their fields: "多遍切割" (Cduobqgdlg) with its
// read-only edits, their "修改" buttons and the on-screen keypad, the automatic pass offsets and the
// checks of "确认"; and "修改加工参数" (Cjiagcsdlg), the electrical parameters of one pass as check boxes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// An edit of "多遍切割" that the keypad can write: the pass count, pass offset k (PassOffsetField),
/// the cut-off compensation or the base offset.
enum class KeypadField : int32_t { None = -1, PassCount = 0, CutOffOffset = kPassCount + 1, BaseOffset = kPassCount + 2 };
constexpr KeypadField PassOffsetField(int32_t pass) { return static_cast<KeypadField>(1 + pass); }

/// A field shows at most this many characters typed on the keypad.
constexpr size_t kKeypadChars = 9;
/// The keypad's key that deletes the last character.
constexpr std::string_view kKeypadBack = "←";

/// An item of a combo box of "多遍切割" and the value it chooses.
struct ComboChoice {
  const char* text;
  int32_t value;
};

/// "凸/凹模:" in the order of its sorted list, choosing punchDie; "是否一次切断:", choosing cutOffChoice.
inline constexpr std::array<ComboChoice, 2> kPunchDieChoices = {{{"凹模", 2}, {"凸模", 1}}};
inline constexpr std::array<ComboChoice, 2> kCutOffChoices = {{{"一次", 0}, {"多次", 1}}};

/// "多遍切割": the texts of its edits and the choices of its two combo boxes.
struct Cduobqgdlg : DialogRequest {
  std::string passCount;                            // "切割次数:"
  int32_t punchDie = 0;                             // "凸/凹模:": 0 nothing chosen, 1 "凸模", 2 "凹模"
  std::array<std::string, kPassCount> passOffsets;  // "第一遍补偿:" to "第十遍补偿:" (µm); the tenth is hidden
  std::string cutOffOffset;                         // "切断补偿:" (µm)
  int32_t cutOffChoice = -1;                        // "是否一次切断:": -1 nothing chosen, 0 "一次", 1 "多次"
  std::string baseOffset;                           // "偏移量:" (µm), the base of the automatic offsets
  std::array<std::string, kPassCount> passParameters;  // "参数(脉宽 脉间 功率管 进给)" of each pass, read-only

  KeypadField keypadTarget = KeypadField::None;  // the edit whose "修改" was pressed last
  std::string entry;                             // what the keypad typed since then

  /// "修改" beside the parameters of a pass (0 first): opens "修改加工参数" for it.
  std::function<void(Cduobqgdlg&, int32_t pass)> editPass;
  /// "自动计算多次切割补偿".
  std::function<void(Cduobqgdlg&)> autoOffsets;
  /// "确认": true when the plan was stored and the dialog closes.
  std::function<bool(Cduobqgdlg&)> confirm;
};

/// "修改加工参数" for one pass: pulse width "脉宽:" as the ticks of 32, 16, 8 and 4, pulse interval "脉间:"
/// as the ticks of 8, 4, 2 and 1, power tubes "功率管:" 1 to 8, and the feed "进给:".
struct Cjiagcsdlg : DialogRequest {
  int32_t pass = 0;
  std::array<bool, 4> width{};
  std::array<bool, 4> interval{};
  std::array<bool, 8> powerTubes{};
  std::string feed;
  /// "确认": true when the values were stored and the dialog closes.
  std::function<bool(Cjiagcsdlg&)> confirm;
};

constexpr std::array<int32_t, 4> kPulseWidthSteps = {32, 16, 8, 4};
constexpr std::array<int32_t, 4> kPulseIntervalSteps = {8, 4, 2, 1};

/// "一".."十" for passes 0 to 9, as the labels "第一遍补偿:" name them.
std::string_view PassOrdinal(int32_t pass);

/// The text of an edit; KeypadField::None names no edit and gives the entry itself.
std::string& KeypadFieldText(Cduobqgdlg& dialog, KeypadField field);

/// "修改" beside an edit: the keypad writes into it from an empty entry on.
void ChooseKeypadTarget(Cduobqgdlg& dialog, KeypadField field);
/// A keypad key, "0" to "9" or "←": the entry takes the digit (at most kKeypadChars of them) or loses its
/// last character, and the target edit shows the entry. Nothing happens without a target.
void PressKeypad(Cduobqgdlg& dialog, std::string_view key);

/// "参数(脉宽 脉间 功率管 进给)" of a pass: "%d  %d  %d  %d" of width, interval, tubes on and feed.
std::string PassParameterText(const Document& doc, int32_t pass);

/// The dialog as it opens on the plan of the document, its buttons acting on the document.
Cduobqgdlg OpenMultiPassDialog(Document& doc);

/// "自动计算多次切割补偿": every pass edit shows "0"; without a punch or die choice the message
/// "凸凹模必须选择!" (caption "提示") is shown; otherwise the offsets of AutoPassOffsets from the pass count
/// and the base offset fill the edits, and for a punch the cut-off compensation too.
void FillAutoPassOffsets(Document& doc, Cduobqgdlg& dialog);

/// "确认": stores the plan (StoreMultiPassPlan); a refusal is shown with the caption "提示" and false
/// returned, so that the dialog stays open.
bool ConfirmMultiPassDialog(Document& doc, Cduobqgdlg& dialog);

/// "修改加工参数" for a pass, the stored width and interval split greedily into their ticks.
Cjiagcsdlg OpenPassParametersDialog(Document& doc, int32_t pass);

/// "确认" of "修改加工参数": the sums of the ticks into columns 0 and 1 of the pass's parameters, the
/// feed into column 9, the tubes into its power-tube mask. A feed that is not a whole number is refused
/// with "进给必须是整数!" (caption "提示") and nothing is stored.
bool StorePassParameters(Document& doc, const Cjiagcsdlg& dialog);

/// "修改" beside a pass's parameters: runs "修改加工参数" and shows the pass's parameters again.
void EditPassParameters(Document& doc, Cduobqgdlg& dialog, int32_t pass);

/// "多次切割参数": runs "多遍切割"; a plan stored by "确认", or pass parameters changed on the way, are
/// written to the undo history, and the view is repainted. True when it closed with "确认".
bool MultiPassCommand(Document& doc);

}  // namespace zantor
