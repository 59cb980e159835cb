// The dialog "定义齿轮" (class Cgeerdlg) as a plain struct of its fields, the values it shows when a
// choice changes, its buttons "计算参数" and "创建", and the gear command that runs it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "geometry/gear_parameters.h"
#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

enum class ToothSystem { Standard, Stub };                            // "标准齿" / "短齿"
enum class RootFilletChoice { QuarterModule, ThreeEighthsModule, Typed };  // "0.25" / "0.38" / "自定义"
enum class ClearanceChoice { Quarter, ThirtyFiveHundredths, ThreeTenths };  // "0.25" / "0.35" / "0.3"

/// Fields of "定义齿轮" with their opening values. Number fields hold the text of their edits.
struct Cgeerdlg : DialogRequest {
  bool internalGear = false;          // 1013 "外齿" / 1014 "内齿"
  ToothSystem toothSystem = ToothSystem::Standard;  // 1015 / 1016
  bool rack = false;                  // 1021 "圆齿" / 1023 "齿条"
  std::string module = "2";           // 1017 "模数:" (mm)
  std::string pressureAngle = "20";   // 1018 "压力角:" (degrees)
  std::string toothCount = "17";      // 1019 "总齿数:"
  std::string teethToDraw = "17";     // 1020 "所需齿数:"
  std::string shift = "0";            // 1022 "变位系数:"
  std::string tipRadius = "0";        // 1034 "齿顶圆半径:", filled by "计算参数"
  std::string rootRadius = "0";       // 1033 "齿根圆半径:", filled by "计算参数"
  std::string tipFillet = "0.2";      // 1024 "齿顶过渡圆半径:" (mm)
  RootFilletChoice rootFillet = RootFilletChoice::QuarterModule;  // 1029 / 1030 / 1032
  std::string rootFilletText = "0.25";  // 1027, under "齿根过渡圆半径:"; editable only for "自定义"
  ClearanceChoice clearance = ClearanceChoice::Quarter;  // 1035 / 1036 / 1037, group "顶隙系数:"
  std::string rotation = "0";         // 1028 "旋转角度:" (degrees)
  std::string pitch;                  // 1031 "齿距(齿条需要):" (mm)

  /// Button "计算参数": fills 1034 and 1033 and checks the values (warning when they are refused).
  std::function<void(Cgeerdlg&)> computeParameters;
  /// Button "创建": checks the values; true when the dialog closes to generate.
  std::function<bool(Cgeerdlg&)> create;
};

/// Radio buttons 1029 / 1030 / 1032: "0.25" and "0.38" write their text into 1027; "自定义" leaves it.
void ChooseRootFillet(Cgeerdlg& dialog, RootFilletChoice choice);
/// 1027 can be typed in only with "自定义".
bool RootFilletEditable(const Cgeerdlg& dialog);

/// Radio buttons 1015 / 1016: standard teeth check clearance "0.25", stub teeth "0.3".
void ChooseToothSystem(Cgeerdlg& dialog, ToothSystem system);
/// Standard teeth enable clearances "0.25" and "0.35"; stub teeth only "0.3".
bool ClearanceEnabled(const Cgeerdlg& dialog, ClearanceChoice choice);

struct GearRadii {
  double tip = 0.0;   // ra
  double root = 0.0;  // rf
};

/// Tip and root radii from module, tooth count and tooth system (the shift does not enter):
/// external ra = (mz + 2 ha m) / 2, rf = (mz - 2 (ha + c) m) / 2; internal ra = (mz + 2 (ha + c) m) / 2,
/// rf = (mz - 2 ha m) / 2, with ha 1 (standard) or 0.8 (stub) and c the clearance coefficient.
GearRadii ComputeRadii(const Cgeerdlg& dialog);

enum class GearButton { ComputeParameters, Create };

/// The generator's inputs as the dialog shows them now (radii from the texts of 1034 and 1033, fillets
/// exchanged for an internal gear, angles in radians); none when a number field holds no usable value
/// (a tooth count that is not a whole number, a value that is not finite).
std::optional<GearParameters> ReadGearParameters(const Cgeerdlg& dialog);

/// The warning that refuses the dialog's values for the button, or empty when they pass: "参数错误!",
/// a pressure angle outside 0 to 90 degrees, a tip radius at or below the base circle,
/// "所需齿数错误!", and for "创建" of a rack "没有输入齿距!".
std::string GearRefusal(const Cgeerdlg& dialog, GearButton button);

/// "计算参数": writes ra and rf into 1034 and 1033 ("%.3f"), then checks; a refusal is shown with the
/// caption "警告". True when the values pass.
bool ComputeGearRadii(Document& doc, Cgeerdlg& dialog);

/// The check of "创建": the refusal is shown with the caption "警告" and the dialog stays open.
bool AcceptGearDialog(Document& doc, const Cgeerdlg& dialog);

/// "创建": checks the values as AcceptGearDialog does (none when refused), then generates the gear or
/// the rack; a failure is reported with the caption "警告" (unless the table or the curve fit has
/// already said why).
std::optional<GearOutcome> CreateGear(Document& doc, const Cgeerdlg& dialog);

/// The gear command "齿轮(&Z)": runs "定义齿轮" through the Ui; when it ends with "创建" generates and
/// asks for a repaint. No undo snapshot is written. True when the dialog ended with "创建".
bool GearCommand(Document& doc);

}  // namespace zantor
