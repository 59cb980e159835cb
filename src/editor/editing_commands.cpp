// Editing commands. Trim cuts the piece under each click. Chamfer and fillet take the corner nearest a
// click and then the distance or radius, and return to the corner prompt. The "all" variants answer
// the question that the start put into the input buffer. Offset takes the entity, a click on the side,
// the distance and, in the dialog "偏移操作模式", this entity (D) or its contour (K). Break takes the
// entity and the point.
// Every command that changes the drawing lets the kernel finish the edit (crossing points, snapshot).
#include "editor/editing_commands.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "editor/command_state.h"
#include "editor/construction_inputs.h"
#include "editor/picking.h"
#include "editor/scene_builder.h"
#include "editor/typed_input.h"
#include "geometry/break_at.h"
#include "geometry/chamfer.h"
#include "geometry/corner.h"
#include "geometry/fillet.h"
#include "cam/offset_commands.h"
#include "cam/taper_contour.h"
#include "geometry/trim.h"

namespace zantor {
namespace {

constexpr int32_t kTrim = 42;
constexpr int32_t kChamfer = 43;
constexpr int32_t kChamferAll = 44;
constexpr int32_t kFillet = 45;
constexpr int32_t kFilletAll = 46;
constexpr int32_t kOffset = 47;
constexpr double kSmallestNewRadius = 0.001;  // a typed fillet radius at or below this keeps the last one

void AskAgain(Editor& editor, const std::string& prompt) {
  editor.command.inputBuffer.clear();
  PrintPrompt(editor, prompt);
}

// Trim counts the trims it made: after more than kTrimsBeforeQuestion the right button asks whether
// the trimming is finished. While it waits for a pick, the piece a click would remove follows the mouse.
class TrimSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    const int32_t slot = editor.command.pickedSlot;
    if (slot >= 1 && slot <= kMaxEntitySlot && Trim(editor.doc, slot, editor.command.input) != TrimOutcome::Refused)
      ++trims_;
    hoverPiece_.reset();
    AskAgain(editor, kPrompt);
  }
  void Enter(Editor& editor) override { AskAgain(editor, std::string("错误！") + kPrompt); }

  void Move(Editor& editor) override {
    const Point mouse = MousePoint(editor);
    const int32_t slot = FindEntityAt(editor, mouse);
    hoverPiece_ = slot > 0 ? TrimmedPiece(editor.doc, slot, mouse) : std::nullopt;
  }

  bool RightButton(Editor& editor) override {
    if (trims_ <= kTrimsBeforeQuestion) return false;
    if (editor.doc.ui->MessageBox("提示", "跳步删除吗？", MessageButtons::OkCancel, MessageIcon::Question) !=
        MessageAnswer::Ok)
      return false;
    ResetCommand(editor);
    PrintPrompt(editor, "完成");
    SetCommandTitle(editor, "");
    return true;
  }

  void DrawTransformPreview(const Editor&, SceneBuilder& scene) const override {
    if (!hoverPiece_) return;
    const Pen pen = scene.CurrentPen();
    scene.SetPen(PenOf(kPenRed));
    scene.DrawEntity(*hoverPiece_, 0, false);
    scene.SetPen(pen);
  }

 private:
  static constexpr char kPrompt[] = "请选择要修剪的图素:";
  static constexpr int32_t kTrimsBeforeQuestion = 5;

  int32_t trims_ = 0;
  std::optional<ElementRecord> hoverPiece_;
};

// Chamfer and fillet: step 1 the corner, step 2 the distance or radius.
class CornerSession : public CommandSession {
 public:
  explicit CornerSession(bool fillet) : fillet_(fillet) {}

  void Press(Editor& editor) override {
    if (editor.command.step != 1) return;
    const std::optional<CornerPick> corner = PickCorner(editor.doc, editor.command.input);
    if (!corner || (!fillet_ && !MeetAtRightAngle(editor.doc, corner->first, corner->second)))
      return AskAgain(editor, CornerPrompt());
    corner_ = *corner;
    editor.command.step = 2;
    editor.command.pickMode = 0;
    AskAgain(editor, ValuePrompt());
  }

  void Enter(Editor& editor) override {
    if (editor.command.step != 2) return AskAgain(editor, "错误！" + CornerPrompt());
    double value = editor.filletRadius;
    if (!fillet_ || !editor.command.inputBuffer.empty()) {
      if (ParseNumber(editor) < 0) return AskAgain(editor, "错误！" + ValuePrompt());
      value = editor.command.input.x;
    }
    std::string next = CornerPrompt();
    if (fillet_) {
      if (std::fabs(value) > kSmallestNewRadius) editor.filletRadius = value;
      if (Fillet(editor.doc, corner_.first, corner_.second, editor.filletRadius) < 0) next = kFilletFailedPrompt;
    } else {
      Chamfer(editor.doc, corner_.first, corner_.second, value);
    }
    editor.command.step = 1;
    editor.command.pickMode = 1;
    editor.command.pickedSlot = -1;
    AskAgain(editor, next);
  }

 private:
  std::string CornerPrompt() const { return fillet_ ? "请选择过渡位置:" : "请选择导角位置:"; }
  std::string ValuePrompt() const { return fillet_ ? "请输入过渡圆半径:" : "请输入导角距离:"; }

  bool fillet_;
  CornerPick corner_;
};

// Chamfer all and fillet all: the question stands in the buffer; the answer is the text after its colon.
class QuestionSession : public CommandSession {
 public:
  explicit QuestionSession(bool fillet) : fillet_(fillet) {}

  void Press(Editor&) override {}

  void Enter(Editor& editor) override {
    const std::string& buffer = editor.command.inputBuffer;
    const size_t colon = buffer.rfind(':');
    const std::optional<double> value = ParseNumberText(colon == std::string::npos ? buffer : buffer.substr(colon + 1));
    if (!value) return AskAgain(editor, fillet_ ? "错误！请输入过渡圆半径:" : "错误！请导角距离:");
    if (fillet_)
      FilletAll(editor.doc, *value);
    else
      ChamferAll(editor.doc, *value);
    ResetCommand(editor);
    editor.doc.ui->Repaint();
  }

 private:
  bool fillet_;
};

// Offset, and the taper offset (形成锥度) whose distance is tan(angle) * height from two typed values.
class OffsetSession : public CommandSession {
 public:
  explicit OffsetSession(bool taper = false) : taper_(taper) {}

  void Press(Editor& editor) override {
    CommandState& c = editor.command;
    switch (c.step) {
      case 1:
        if (c.pickedSlot < 1 || c.pickedSlot > kMaxEntitySlot) return AskAgain(editor, "错误！请选择要偏移的对象:");
        slot_ = c.pickedSlot;
        c.pickMode = 0;
        Next(editor, "请选择偏移方向:");
        break;
      case 2:
        side_ = c.input;
        Next(editor, taper_ ? "请输入工件高度:" : "请输入偏移距离:");
        break;
      default: break;
    }
  }

  void Enter(Editor& editor) override {
    CommandState& c = editor.command;
    switch (c.step) {
      case 1: return Press(editor);
      case 2:
        if (ParsePoint(editor) < 0) return AskAgain(editor, "错误！请选择偏移方向:");
        return Press(editor);
      case 3:
        if (!taper_) {
          if (ParseNumber(editor) < 0) return AskAgain(editor, "错误！请输入偏移距离:");
          distance_ = c.input.x;
          return ChooseModeAndOffset(editor);
        }
        if (ParseNumber(editor) < 0) return AskAgain(editor, "错误！请输入工件高度:");
        if (!(c.input.x > 0.0)) {
          editor.doc.ui->MessageBox("提示", kTaperHeightRefused);
          return AskAgain(editor, "请输入工件高度:");
        }
        height_ = c.input.x;
        return Next(editor, "请输入角度:");
      case 4: {
        if (!taper_) return;
        if (ParseNumber(editor) < 0) return AskAgain(editor, "错误！请输入角度:");
        const std::optional<double> d = TaperDisplacement(c.input.x, height_);
        if (!d) {
          editor.doc.ui->MessageBox("提示", kTaperAngleRefused);
          return AskAgain(editor, "请输入角度:");
        }
        distance_ = *d;
        return ChooseModeAndOffset(editor);
      }
      default: return;
    }
  }

 private:
  static void Next(Editor& editor, const char* prompt) {
    ++editor.command.step;
    AskAgain(editor, prompt);
  }

  // "偏移操作模式" chooses this entity (key D) or its whole contour (key K); its cancel ends the command.
  void ChooseModeAndOffset(Editor& editor) {
    Next(editor, "选择偏移对象(单体[D]轮廓[K]):");
    OffsetModeRequest mode;
    if (!editor.doc.ui->RunDialog(mode)) return CancelCommand(editor);
    Echo(editor, mode.wholeContour ? "K" : "D");
    if (mode.wholeContour)
      OffsetContour(editor.doc, slot_, side_, distance_);
    else
      OffsetEntity(editor.doc, slot_, side_, distance_);
    CommandState& c = editor.command;
    c.step = 1;
    c.pickMode = 1;
    c.pickedSlot = -1;
    AskAgain(editor, taper_ ? "请选择要偏移的图素:" : "请选择要偏移的对象:");
  }

  bool taper_;
  double height_ = 0.0;
  int32_t slot_ = 0;
  Point side_;
  double distance_ = 0.0;
};

const std::array<ConstructionRecipe, 1>& Recipes() {
  static const std::array<ConstructionRecipe, 1> recipes = [] {
    ConstructionRecipe breakAt =
        MakeRecipe(54, {{InputKind::Object, "请选择需要打断的对象:"}, {InputKind::Point, "请输入断点坐标:"}},
                   [](Editor& e, const ConstructionInputs& in) {
                     if (BreakAt(e.doc, in[0].slot, in[1].point) < 0) {
                       PrintPrompt(e, "断点不在图素上.");
                       return Failed();
                     }
                     ConstructionResult result;
                     result.snapshotWritten = true;
                     return result;
                   });
    breakAt.restartPrompt = "请选择一段图素:";
    return std::array<ConstructionRecipe, 1>{breakAt};
  }();
  return recipes;
}

}  // namespace

std::shared_ptr<CommandSession> MakeTaperOffsetSession() { return std::make_shared<OffsetSession>(true); }

std::shared_ptr<CommandSession> MakeEditingSession(int32_t command) {
  switch (command) {
    case kTrim: return std::make_shared<TrimSession>();
    case kChamfer: return std::make_shared<CornerSession>(false);
    case kChamferAll: return std::make_shared<QuestionSession>(false);
    case kFillet: return std::make_shared<CornerSession>(true);
    case kFilletAll: return std::make_shared<QuestionSession>(true);
    case kOffset: return std::make_shared<OffsetSession>();
    default: return nullptr;
  }
}

const ConstructionRecipe* EditingRecipe(int32_t command) { return FindRecipe(Recipes(), command); }

void AutoTrimCommand(Editor& editor) {
  ResetCommand(editor);
  AutoTrim(editor.doc);
  editor.doc.ui->Repaint();
}

}  // namespace zantor
