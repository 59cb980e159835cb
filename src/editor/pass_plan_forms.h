// The forms of "多遍切割" and "修改加工参数" for scripts. The read-only edits of "多遍切割" take a value by
// label as the operator gives it: "修改" beside the edit, then the digits on the keypad. Buttons that
// share a text on the dialog are named after what they belong to: "修改切割次数", "修改第一遍补偿",
// "修改第一遍参数", and the ticks "脉宽32", "脉间8", "功率管1".
#pragma once

#include "cam/pass_plan_dialogs.h"
#include "editor/dialog_forms.h"

namespace zantor {

DialogForm MultiPassForm(Cduobqgdlg& dialog);
DialogForm PassParametersForm(Cjiagcsdlg& dialog);

}  // namespace zantor
