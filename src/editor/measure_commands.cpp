// The queries as construction recipes that print their result as an output line and end.
#include "editor/measure_commands.h"

#include "editor/command_state.h"
#include "editor/construction_inputs.h"
#include "editor/typed_input.h"
#include "geometry/measurements.h"

namespace zantor {
namespace {

// A query stores nothing; it shows its report and ends.
ConstructionResult Report(Editor& editor, const std::string& report) {
  // The report is shown as echoed output on the command line; only the cut-area query uses a
  // message box.
  Echo(editor, report);
  ConstructionResult result;
  result.snapshotWritten = true;  // nothing changed
  return result;
}

ConstructionRecipe Query(std::vector<InputStep> steps, Finish finish) {
  // Queries carry command number 0, matching their place as menu commands without a number.
  ConstructionRecipe r = MakeRecipe(0, std::move(steps), finish);
  // Each query ends after its one report, so a new query needs a new menu choice.
  r.endsAfterFinish = true;
  return r;
}

}  // namespace

void StartPointDistanceCommand(Editor& editor) {
  // Built once, on the first call; the lambda captures nothing, so the static recipe holds no
  // per-editor state.
  static const ConstructionRecipe recipe =
      Query({{InputKind::Point, "请输入第一点坐标:"}, {InputKind::Point, "请输入第二点坐标:"}},
            [](Editor& e, const ConstructionInputs& in) { return Report(e, PointDistanceReport(in[0].point, in[1].point)); });
  StartRecipe(editor, recipe);
}

void StartLineAngleCommand(Editor& editor) {
  static const ConstructionRecipe recipe =
      Query({{InputKind::Line, "请选择第一段直线:"}, {InputKind::Line, "请选择第二条直线:"}},
            [](Editor& e, const ConstructionInputs& in) {
              return Report(e, LineAngleReport(PickedElement(e, in[0]), PickedElement(e, in[1])));
            });
  StartRecipe(editor, recipe);
}

void StartPointLineDistanceCommand(Editor& editor) {
  static const ConstructionRecipe recipe =
      Query({{InputKind::Point, "请输入一点坐标:"}, {InputKind::Line, "请选择直线:"}},
            [](Editor& e, const ConstructionInputs& in) {
              return Report(e, PointLineDistanceReport(in[0].point, PickedElement(e, in[1])));
            });
  StartRecipe(editor, recipe);
}

void StartCutAreaCommand(Editor& editor) {
  static const ConstructionRecipe recipe =
      Query({{InputKind::Object, "请选择要计算的轮廓:"}}, [](Editor& e, const ConstructionInputs& in) {
        // Reads the height that the dialog stored on the editor before the recipe started.
        const std::string report = CutAreaReport(e.doc, in[0].slot, e.workpieceHeight);
        // An empty report shows no box.
        if (!report.empty()) e.doc.ui->MessageBox("提示", report);
        ConstructionResult result;
        result.snapshotWritten = true;  // nothing to undo
        return result;
      });
  // The running command ends before the dialog opens, so a cancelled dialog leaves no command
  // running.
  ResetCommand(editor);
  WorkpieceHeightRequest request;
  // When the dialog is cancelled, the stored height stays as it was and no query starts.
  if (!editor.doc.ui->RunDialog(request)) return;
  const std::optional<double> value = ParseNumberText(request.height);
  // Text that does not parse as a number also ends here, without a query.
  if (!value) return;
  editor.workpieceHeight = *value;
  StartRecipe(editor, recipe);
}

}  // namespace zantor
