// Line commands: step 1 takes the start point and switches the rubber line on, step 2 the end point
// (levelled for the horizontal line, plumbed for the vertical one); the line is stored and the command
// starts again. After a clicked end point the next line is a free two-point line.
#include "editor/line_commands.h"

#include "editor/command_state.h"
#include "editor/typed_input.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

constexpr int32_t kTwoPointLine = 1;
constexpr int32_t kHorizontalLine = 2;
constexpr int32_t kVerticalLine = 3;
constexpr int32_t kStartStep = 1;
constexpr int32_t kEndStep = 2;
constexpr int32_t kLineOrigin = 1;

class LineSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    if (editor.command.step == kStartStep) {
      TakeStart(editor, "请输入直线结束点坐标:");
    } else if (editor.command.step == kEndStep) {
      const int32_t slot = StoreLine(editor);
      EnterCommand(editor, kTwoPointLine, kStartStep);
      if (slot > 0) {
        editor.feedback.highlightOn = 1;
        editor.feedback.highlightSlot = slot;
        ShowProperties(editor, kPageLine, slot);
      }
      PrintPrompt(editor, "请输入起始点坐标:");
    }
  }

  void Enter(Editor& editor) override {
    const int32_t step = editor.command.step;
    if (ParsePoint(editor) < 0) {
      editor.command.inputBuffer.clear();
      PrintPrompt(editor, step == kStartStep ? "错误！请指定直线起点坐标:" : "错误！请指定直线结束点坐标:");
      return;
    }
    if (step == kStartStep) {
      TakeStart(editor, "请指定直线结束点坐标:");
    } else if (step == kEndStep) {
      const int32_t number = editor.command.commandNumber;
      StoreLine(editor);
      EnterCommand(editor, number, kStartStep);
      PrintPrompt(editor, "请指定直线起点坐标:");
    }
  }

  void Move(Editor& editor) override {
    Feedback& f = editor.feedback;
    if (!f.rubberLineOn) return;
    if (editor.command.commandNumber == kHorizontalLine) f.rubberTo.y = f.rubberFrom.y;
    if (editor.command.commandNumber == kVerticalLine) f.rubberTo.x = f.rubberFrom.x;
  }

 private:
  static void TakeStart(Editor& editor, const char* nextPrompt) {
    Feedback& f = editor.feedback;
    f.rubberLineOn = true;
    f.rubberFrom = f.rubberTo = editor.command.input;
    editor.command.step = kEndStep;
    EchoPoint(editor, editor.command.input);
    f.highlightOn = 0;
    editor.command.inputBuffer.clear();
    PrintPrompt(editor, nextPrompt);
  }

  // Stores the line from the rubber line's start to the input point, writes the snapshot and resets.
  static int32_t StoreLine(Editor& editor) {
    const Point start = editor.feedback.rubberFrom;
    Point end = editor.command.input;
    if (editor.command.commandNumber == kHorizontalLine) end.y = start.y;
    if (editor.command.commandNumber == kVerticalLine) end.x = start.x;
    editor.feedback.rubberLineOn = false;
    const int32_t slot = AddLine(editor.doc, start.x, start.y, end.x, end.y, kLineOrigin);
    WriteSnapshot(editor.doc);
    ResetCommand(editor);
    return slot;
  }
};

}  // namespace

std::shared_ptr<CommandSession> MakeLineSession() { return std::make_shared<LineSession>(); }

}  // namespace zantor
