// The system-parameter dialog ("系统参数"): its fields as a plain struct, and the command that shows it,
// applies the accepted values and writes work/sys.txt.
#pragma once

#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// Fields of the dialog. The numbers are held in single precision, as the dialog edits them; the delay
/// and the fitting precision have no visible edit.
struct SystemParametersRequest : DialogRequest {
  float maxArcRadius = 0.0f;  // mm, edit "最大圆弧半径(mm)："
  float minArcRadius = 0.0f;  // mm, edit "最小圆弧半径(mm)："
  int mcuDelayMs = 0;         // hidden edit "单片机传输延时(ms)："
  float fitPrecision = 0.0f;  // mm, hidden edit "曲线拟合精度(mm)："
  bool joinByLine = false;    // radio "直线" checked; "圆弧" otherwise ("钼丝补偿连接方式：")
};

/// Text of a visible number edit: three decimals ("%.3f"), '.' whatever the locale.
std::string FormatParameterEdit(float value);

/// The message that refuses the entered values, or empty when they can be applied.
std::string RefusalOf(const SystemParametersRequest& request);

enum class SystemParametersResult {
  Cancelled,  // nothing changed
  Saved,      // settings changed and work/sys.txt written
  NotSaved,   // settings changed for this run; work/sys.txt could not be written
};

/// The command "系统参数(&C)". Values that RefusalOf refuses are reported and the dialog is shown again
/// with them until they are mended or the dialog is cancelled.
SystemParametersResult EditSystemParameters(Document& doc);

}  // namespace zantor
