// Curves: the analytic ones run through their values and end after drawing (the kernel writes the
// snapshot); the gear runs its dialog; the spline and the parametric curve ask for a text file and
// draw once, without a snapshot.
#include "editor/curve_commands.h"

#include <array>

#include "editor/command_state.h"
#include "editor/construction_inputs.h"
#include "files/file_commands.h"
#include "geometry/analytic_curves.h"
#include "geometry/gear_dialog.h"
#include "geometry/parametric_curve.h"
#include "geometry/point_file.h"

namespace zantor {
namespace {

using K = InputKind;

// The commands started by StartFileCurveCommand instead of a recipe.
constexpr int32_t kGear = 38;
constexpr int32_t kSpline = 39;
constexpr int32_t kParametric = 40;
// Both semi-axes must be above this value, or the axis step repeats; for example (5, 0.01) is
// refused because 0.01 is not above 0.01.
constexpr double kMinSemiAxis = 0.01;
constexpr char kRadius[] = "半径:";
constexpr char kStartAngle[] = "请输入起始角度:";
constexpr char kEndAngle[] = "请输入结束角度:";

// Every outcome other than Drawn becomes a failure. A drawn curve is marked as having its
// snapshot, so Advance does not write a second one.
ConstructionResult Outcome(CurveOutcome outcome) {
  if (outcome != CurveOutcome::Drawn) return Failed();
  ConstructionResult result;
  result.snapshotWritten = true;
  return result;
}

// The curves that open with a value: first step 2, "输入错误！" on bad input, ended after drawing.
ConstructionRecipe ValueCurve(int32_t command, std::vector<InputStep> steps, Finish finish) {
  ConstructionRecipe r = MakeRecipe(command, std::move(steps), finish);
  r.firstStep = 2;
  r.errorMark = "输入错误！";
  r.endsAfterFinish = true;
  return r;
}

const std::array<ConstructionRecipe, 4>& Recipes() {
  // Built once, on first use. FindRecipe hands out pointers into this array, and Restart relies on
  // the recipe outliving the session.
  static const std::array<ConstructionRecipe, 4> recipes = [] {
    ConstructionRecipe ellipse = MakeRecipe(
        8,
        {{K::Point, "请指定中心点坐标:"},
         {K::Point, "请输入长短轴半径(A,B):", nullptr,
          [](const StepInput& in) { return in.point.x > kMinSemiAxis && in.point.y > kMinSemiAxis; }},
         {K::Value, "请输入椭圆起始角度:"},
         {K::Value, "请输入椭圆结束角度:"}},
        [](Editor& e, const ConstructionInputs& in) {
          // The axis step is a point step, so A arrives as point.x and B as point.y.
          return Outcome(DrawEllipse(e.doc, in[0].point, in[1].point.x, in[1].point.y, in[2].value, in[3].value));
        });
    ellipse.donePrompt = "完成椭圆.";
    ellipse.endsAfterFinish = true;
    return std::array<ConstructionRecipe, 4>{
        ellipse,
        ValueCurve(35,
                   {{K::Value, kRadius}, {K::Value, "请输入结束半径:"}, {K::Value, kStartAngle}, {K::Value, kEndAngle}},
                   [](Editor& e, const ConstructionInputs& in) {
                     return Outcome(DrawSpiral(e.doc, in[0].value, in[1].value, in[2].value, in[3].value));
                   }),
        ValueCurve(36, {{K::Value, kRadius}, {K::Value, kStartAngle}, {K::Value, kEndAngle}},
                   [](Editor& e, const ConstructionInputs& in) {
                     return Outcome(DrawCycloid(e.doc, in[0].value, in[1].value, in[2].value));
                   }),
        ValueCurve(37, {{K::Value, kRadius}, {K::Value, kStartAngle}, {K::Value, kEndAngle}},
                   [](Editor& e, const ConstructionInputs& in) {
                     return Outcome(DrawInvolute(e.doc, in[0].value, in[1].value, in[2].value));
                   }),
    };
  }();
  return recipes;
}

// The open dialog of the file curves, proposing text files.
std::optional<std::filesystem::path> AskTextFile(Document& doc) {
  OpenFileRequest request;
  request.filters = {{"*.txt", "*.txt"}};
  request.multipleSelection = false;
  // A cancelled dialog or an empty selection yields nothing, and the command then ends without
  // drawing.
  if (!doc.ui->RunDialog(request) || request.selectedPaths.empty()) return std::nullopt;
  return request.selectedPaths.front();
}

}  // namespace

const ConstructionRecipe* CurveRecipe(int32_t command) { return FindRecipe(Recipes(), command); }

bool StartFileCurveCommand(Editor& editor, int32_t command) {
  // True for the three file commands even when the dialog is cancelled, so the caller does not try
  // another way to start them.
  if (command != kGear && command != kSpline && command != kParametric) return false;
  Document& doc = editor.doc;
  ResetCommand(editor);
  if (command == kGear) {
    // The command number and title are kept only when the gear dialog reports success.
    if (GearCommand(doc)) {
      editor.command.commandNumber = kGear;
      SetCommandTitle(editor, "  齿轮");
    }
    return true;
  }
  SetCommandTitle(editor, command == kSpline ? "  样条曲线" : "  参数曲线");
  if (const auto file = AskTextFile(doc)) {
    if (command == kSpline)
      DrawSplineFromFile(doc, *file);
    else
      DrawParametricCurve(doc, *file);
  }
  // The view is repainted whether or not a curve was drawn. No undo snapshot is written here.
  doc.ui->Repaint();
  return true;
}

}  // namespace zantor
