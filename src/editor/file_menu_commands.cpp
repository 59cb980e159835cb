// New drawing, printing and exit.
#include "editor/file_menu_commands.h"

#include "cam/upper_lower.h"

#include "editor/command_state.h"
#include "editor/property_panel.h"
#include "editor/view_commands.h"
#include "files/file_commands.h"
#include "files/file_names.h"
#include "files/import_commands.h"
#include "files/initialise_document.h"
#include "files/undo_history.h"
#include "model/edit_snapshot.h"
#include "output/write_program_3b.h"

namespace zantor {

void InitialiseEditor(Editor& editor) {
  InitialiseDocument(editor.doc);
  // The client rectangle, screen size, first-paint flag and drawingReady are saved before the
  // state structs are reset, so the new drawing keeps the window's size and mouse input is not
  // held back waiting for a paint that has already happened.
  const ClientRect client = editor.view.viewClient;
  const int32_t screenSize = editor.view.screenSize;
  const bool firstPaintDone = editor.view.firstPaintDone;
  const int32_t drawingReady = editor.command.drawingReady;
  editor.view = ViewState{};
  editor.view.screenSize = screenSize;
  editor.view.firstPaintDone = firstPaintDone;
  editor.feedback = Feedback{};
  editor.candidates = CandidateList{};
  editor.command = CommandState{};
  editor.command.drawingReady = drawingReady;
  editor.snap = SnapState{};
  editor.grip = GripState{};
  // ViewState was just reset, so the view is set up again from the kept client rectangle.
  OnSize(editor, client);
  ShowProperties(editor, kPageDrawing);
  editor.doc.ui->Repaint();
}

bool MayReplaceDrawing(Editor& editor) {
  Document& doc = editor.doc;
  // An unoccupied slot 1 counts as an empty drawing and is replaced without a question.
  return !doc.entities[1].Occupied() ||
         doc.ui->MessageBox("提示!", "文件没保存,是否退出工程?", MessageButtons::YesNo, MessageIcon::Question) ==
             MessageAnswer::Yes;
}

bool NewDrawingCommand(Editor& editor) {
  if (!MayReplaceDrawing(editor)) return false;
  InitialiseEditor(editor);
  ClearUpperContour(editor.doc);  // a new drawing has no upper contour
  return true;
}

void PrintCommand(Editor& editor) {
  PrintRequest request;
  editor.doc.ui->RunDialog(request);
}

bool GenerateProgramCommand(Editor& editor) {
  Document& doc = editor.doc;
  if (doc.pathCount == 0) {
    doc.ui->MessageBox("警告", "没有定义加工路径,不能保存3B文件", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  ResetCommand(editor);
  doc.ui->Repaint();
  SaveAsRequest request;
  request.filters = {{"3B文件 (*.3B)", " *.3B"}};
  // A dialog that returns a path without a file name is treated like a cancel.
  if (!doc.ui->RunDialog(request) || request.chosenPath.filename().empty()) {
    doc.ui->MessageBox("警告", "文件没有保存!", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  // Only the file name is lowered; the chosen folder is kept as it is, and the extension test then
  // only needs the lower-case ".3b".
  std::filesystem::path path = request.chosenPath.parent_path() / LowerFileName(request.chosenPath);
  if (!NameEndsWith(path, ".3b")) path += ".3b";
  doc.currentPath = path.string();
  {
    // The braces bound the lifetime of lower to the writing, so it ends before the save is
    // reported; the early return on a failed write also leaves this scope.
    LowerContourInEditor lower(doc);  // the program follows the lower contour whichever is shown
    if (HasInactiveContour(doc)) doc.ui->Echo(kProgramHasNoTaper);
    if (WriteProgram3B(doc, path) != kProgramWritten) return false;
  }
  SayWhatWasSaved(doc, path);
  OpenInTextEditorRequest editorRequest;
  editorRequest.path = path;
  doc.ui->RunDialog(editorRequest);
  return true;
}

ExitDecision ExitCommand(Editor& editor) {
  Document& doc = editor.doc;
  ResetCommand(editor);
  ExitDecision decision = ExitDecision::Quit;
  if (doc.entities[1].Occupied()) {
    const MessageAnswer answer =
        doc.ui->MessageBox("提示", "您要保存当前文件吗?", MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Cancel) return ExitDecision::Stay;
    if (answer == MessageAnswer::Yes) {
      if (!SaveCommand(doc)) return ExitDecision::Stay;  // a drawing that was not saved is not dropped
      decision = ExitDecision::QuitSaved;
    }
  }
  // The snapshot is written for both Quit and QuitSaved; a Stay returns before it.
  WriteSnapshot(doc);
  return decision;
}

}  // namespace zantor
