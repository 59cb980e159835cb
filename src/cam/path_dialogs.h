// The three dialogs of the machining-path command as plain structs of their fields, and the steps that
// show them: the question whether existing paths may be cleared, the cut-in point parameters and the
// wire compensation with its side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// "是否清除已有加工路径" (Cquerdlg): buttons "确认" and "取消"; no fields.
struct ClearPathsRequest : DialogRequest {};

/// "切入点参数" (Czhixdlg): the texts of the edits "起点X", "起点Y", "末点X" and "末点Y".
struct CutInPointRequest : DialogRequest {
  std::string threadX, threadY, cutInX, cutInY;
};

/// "钼丝补偿偏移方向" (Cinoffdlg): the edit "钼丝补偿量:" in micrometres, the buttons "左" and "右"
/// (side 0 or 1, shown as "左偏" or "右偏" in "当前偏移方向："), closed with "确认" or "取消".
struct CompensationRequest : DialogRequest {
  std::string amount;
  int32_t side = 0;
};

/// The text of "当前偏移方向：" for a side.
const char* OffsetSideText(int32_t side);

/// The number an edit of these dialogs holds; none when the text is not one finite number.
std::optional<double> DialogNumber(const std::string& text);

/// Asks Cquerdlg when at least one path exists; true when the command may go on ("确认" or no paths).
bool AskClearPaths(Document& doc);

/// Shows "切入点参数" with the threading and cut-in point of the row being defined ("%.5lf", nudged as
/// the dialog rounds); on "确定" with numbers in every edit the values replace both points. True then.
bool AskCutInPoint(Document& doc);

struct CompensationChoice {
  double amountUm = 0.0;
  int32_t side = 0;
};

/// Shows "钼丝补偿偏移方向" with the amount of work/offset.txt (100 when unreadable) and the current side.
/// On "确认" with a number the amount is written back to offset.txt and used; otherwise the file's
/// amount is used. The side is the one chosen last, whichever button closed the dialog; it becomes the
/// current side.
CompensationChoice AskCompensation(Document& doc);

}  // namespace zantor
