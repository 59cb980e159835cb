/*
 * Turns the text fields of the gear dialog into generator inputs, checks them for each button and
 * drives the gear command. "计算参数" writes radii worked out from module, tooth count and tooth
 * system into the tip and root fields, then checks. "创建" checks the same way while the dialog is
 * open. After it closes, CreateGear reads the parameters again and runs the gear or rack
 * generator. Every refusal and every generation failure goes through ShowRefusal, where an empty
 * message means the values pass and nothing is shown.
 */
#include "geometry/gear_dialog.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/decimal_text.h"
#include "geometry/gear_generator.h"
#include "platform/fixed_text.h"

namespace zantor {
namespace {

constexpr const char kWarningCaption[] = "警告";
constexpr const char kParameterError[] = "参数错误!";
constexpr const char kPressureAngleError[] = "压力角必须大于0度且小于90度!";
constexpr const char kTipRadiusError[] = "齿顶圆半径必须大于基圆半径!";
constexpr const char kTeethToDrawError[] = "所需齿数错误!";
constexpr const char kNoPitchError[] = "没有输入齿距!";

// The root fillet must exceed this; a rack pitch must exceed kMinRackPitch.
constexpr double kMinRootFillet = 0.0001;
constexpr double kMinRackPitch = 0.01;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double AddendumCoefficient(const Cgeerdlg& d) { return d.toothSystem == ToothSystem::Standard ? 1.0 : 0.8; }

// Stub teeth always get 0.3, whatever the clearance radio holds; for standard teeth any choice but
// Quarter, ThreeTenths included, gives 0.35.
double ClearanceCoefficient(const Cgeerdlg& d) {
  if (d.toothSystem == ToothSystem::Stub) return 0.3;
  return d.clearance == ClearanceChoice::Quarter ? 0.25 : 0.35;
}

/// A whole number typed into an edit; none for a fraction, a value that is not finite or one beyond int32.
std::optional<int32_t> ReadWholeNumber(const std::string& text) {
  // The test is on the number ReadDecimalPrefix returns: "17" gives 17, while "17.5" fails the
  // trunc comparison and gives none.
  const double value = ReadDecimalPrefix(text);
  if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// The presets ignore rootFilletText and scale the module instead: module 2 with ThreeEighthsModule
// gives 0.76. Only Typed reads the text.
double RootFilletOf(const Cgeerdlg& d, double module) {
  switch (d.rootFillet) {
    case RootFilletChoice::QuarterModule: return 0.25 * module;
    case RootFilletChoice::ThreeEighthsModule: return 0.38 * module;
    case RootFilletChoice::Typed: break;
  }
  return ReadDecimalPrefix(d.rootFilletText);
}

// teethToDraw is left out because ReadWholeNumber has already bounded it as an int32.
bool AllFinite(const GearParameters& g) {
  for (double v : {g.module, g.teeth, g.pressureAngle, g.rootRadius, g.tipRadius, g.rootCircleFillet,
                   g.tipCircleFillet, g.rotationDegrees, g.shift, g.pitch})
    if (!std::isfinite(v)) return false;
  return true;
}

bool ShowRefusal(Document& doc, const std::string& refusal) {
  if (refusal.empty()) return true;
  doc.ui->MessageBox(kWarningCaption, refusal, MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

}  // namespace

void ChooseRootFillet(Cgeerdlg& dialog, RootFilletChoice choice) {
  dialog.rootFillet = choice;
  // Typed leaves the text as it is, so switching from a preset to Typed starts from that preset's
  // value.
  if (choice == RootFilletChoice::QuarterModule) dialog.rootFilletText = "0.25";
  if (choice == RootFilletChoice::ThreeEighthsModule) dialog.rootFilletText = "0.38";
}

bool RootFilletEditable(const Cgeerdlg& dialog) { return dialog.rootFillet == RootFilletChoice::Typed; }

void ChooseToothSystem(Cgeerdlg& dialog, ToothSystem system) {
  dialog.toothSystem = system;
  // Checks a clearance that ClearanceEnabled allows for the new system, so the checked button is
  // never a disabled one.
  dialog.clearance = system == ToothSystem::Standard ? ClearanceChoice::Quarter : ClearanceChoice::ThreeTenths;
}

bool ClearanceEnabled(const Cgeerdlg& dialog, ClearanceChoice choice) {
  // ThreeTenths is enabled exactly for stub teeth, and the other two exactly for standard teeth.
  return (choice == ClearanceChoice::ThreeTenths) == (dialog.toothSystem == ToothSystem::Stub);
}

GearRadii ComputeRadii(const Cgeerdlg& dialog) {
  const double m = ReadDecimalPrefix(dialog.module);
  const double z = ReadDecimalPrefix(dialog.toothCount);
  const double ha = AddendumCoefficient(dialog), c = ClearanceCoefficient(dialog);
  // An internal gear moves the clearance from the root to the tip. With m 2, z 17, standard teeth
  // and c 0.25: external tip (34+4)/2 = 19, root (34-5)/2 = 14.5; internal tip 19.5, root 15.
  if (dialog.internalGear) return {(m * z + 2.0 * (ha + c) * m) / 2.0, (m * z - 2.0 * ha * m) / 2.0};
  return {(m * z + 2.0 * ha * m) / 2.0, (m * z - 2.0 * (ha + c) * m) / 2.0};
}

std::optional<GearParameters> ReadGearParameters(const Cgeerdlg& dialog) {
  const std::optional<int32_t> teeth = ReadWholeNumber(dialog.toothCount);
  const std::optional<int32_t> teethToDraw = ReadWholeNumber(dialog.teethToDraw);
  // Both whole-number fields must parse before any other field is read.
  if (!teeth || !teethToDraw) return std::nullopt;
  GearParameters g;
  g.module = ReadDecimalPrefix(dialog.module);
  g.teeth = *teeth;
  g.pressureAngle = ReadDecimalPrefix(dialog.pressureAngle) * kRadiansPerDegree;
  g.tipRadius = ReadDecimalPrefix(dialog.tipRadius);
  g.rootRadius = ReadDecimalPrefix(dialog.rootRadius);
  const double tipFillet = ReadDecimalPrefix(dialog.tipFillet);
  const double rootFillet = RootFilletOf(dialog, g.module);
  // The fields hold the fillets by tooth part, but the parameters name them by circle, so an
  // internal gear swaps them.
  g.tipCircleFillet = dialog.internalGear ? rootFillet : tipFillet;
  g.rootCircleFillet = dialog.internalGear ? tipFillet : rootFillet;
  g.teethToDraw = *teethToDraw;
  g.rotationDegrees = ReadDecimalPrefix(dialog.rotation);
  g.shift = ReadDecimalPrefix(dialog.shift);
  g.pitch = ReadDecimalPrefix(dialog.pitch);
  if (!AllFinite(g)) return std::nullopt;
  return g;
}

std::string GearRefusal(const Cgeerdlg& dialog, GearButton button) {
  const std::optional<GearParameters> read = ReadGearParameters(dialog);
  if (!read) return kParameterError;
  const GearParameters& g = *read;
  // The checks run in this order and only the first failure is reported, so a root radius above
  // the tip radius shows "参数错误!" even when the pressure angle is also out of range.
  if (!(g.rootRadius < g.tipRadius) || !(g.tipRadius > 0.0) || !(g.rootRadius > 0.0) ||
      !(g.rootCircleFillet > kMinRootFillet) || !(g.tipCircleFillet >= 0.0) || !(g.module > 0.0) || !(g.teeth >= 1.0))
    return kParameterError;
  if (!(g.pressureAngle > 0.0) || !(g.pressureAngle < std::numbers::pi / 2.0)) return kPressureAngleError;
  if (!(g.tipRadius > BaseRadius(g))) return kTipRadiusError;
  // A rack may draw more teeth than the tooth count, while a gear may draw at most z.
  if (g.teethToDraw < 1 || (!dialog.rack && g.teethToDraw > g.teeth)) return kTeethToDrawError;
  // The pitch is checked only for "创建", so computing the parameters of a rack never asks for one.
  if (button == GearButton::Create && dialog.rack && !(g.pitch > kMinRackPitch)) return kNoPitchError;
  return {};
}

bool ComputeGearRadii(Document& doc, Cgeerdlg& dialog) {
  const GearRadii radii = ComputeRadii(dialog);
  // The radii are written with three decimals before the check, so the check reads the rounded
  // text.
  dialog.tipRadius = FixedText(radii.tip, 3);
  dialog.rootRadius = FixedText(radii.root, 3);
  return ShowRefusal(doc, GearRefusal(dialog, GearButton::ComputeParameters));
}

bool AcceptGearDialog(Document& doc, const Cgeerdlg& dialog) {
  return ShowRefusal(doc, GearRefusal(dialog, GearButton::Create));
}

std::optional<GearOutcome> CreateGear(Document& doc, const Cgeerdlg& dialog) {
  if (!AcceptGearDialog(doc, dialog)) return std::nullopt;
  // AcceptGearDialog passing means ReadGearParameters succeeded on this same dialog, so
  // dereferencing g is sound.
  const std::optional<GearParameters> g = ReadGearParameters(dialog);  // present: the check has read it
  const GearOutcome outcome = dialog.rack ? GenerateRack(doc, *g) : GenerateGear(doc, *g);
  // Outcomes whose message has already been shown map to an empty string here, so nothing is shown
  // twice.
  ShowRefusal(doc, GearFailureMessage(outcome));
  return outcome;
}

bool GearCommand(Document& doc) {
  Cgeerdlg dialog;
  dialog.computeParameters = [&doc](Cgeerdlg& d) { ComputeGearRadii(doc, d); };
  dialog.create = [&doc](Cgeerdlg& d) { return AcceptGearDialog(doc, d); };
  // A cancelled dialog generates nothing. "创建" has already checked the values, and CreateGear
  // checks them again.
  if (!doc.ui->RunDialog(dialog)) return false;
  CreateGear(doc, dialog);
  doc.ui->Repaint();
  return true;
}

}  // namespace zantor
