// The forms of "加工工艺设定" and its two questions for scripts. A cell is named by its row and its
// library label ("第二次钼丝偏移", "第一次脉宽"); the combo boxes and check boxes by their labels (a check
// box takes 1 or 0); the buttons by their texts.
#pragma once

#include "editor/dialog_forms.h"
#include "technology/process_dialog.h"

namespace zantor {

DialogForm ProcessForm(Cjiaggy& dialog);
DialogForm RowNumberForm(RowNumberRequest& request);
DialogForm StoreProcessForm(StoreProcessRequest& request);

}  // namespace zantor
