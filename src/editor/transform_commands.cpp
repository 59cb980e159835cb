// Transforms. Step 1 collects the objects (each pick or label adds an entity once; the right button,
// or Esc for mirror, ends the collection). Then, by command:
//   move:   2 base point (D: a displacement instead, step 4), 3 second point, 5 keep? (Y: 6 copies)
//   rotate: 2 centre, 3 angle (a click gives the direction from the centre), 4 keep? (Y: 5 copies)
//   scale:  2 base point, 3 factor
//   mirror: 2 first point, 3 second point, 4 keep? (Y or N, then Enter)
// The kernel applies the transform and finishes the edit; the command then ends.
#include "editor/transform_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "editor/command_state.h"
#include "editor/construction_session.h"
#include "editor/scene_builder.h"
#include "editor/typed_input.h"
#include "geometry/angles.h"
#include "geometry/entity_transforms.h"
#include "geometry/transforms_selection.h"

namespace zantor {
namespace {

// The four command numbers are consecutive, and MakeTransformSession relies on that by accepting
// exactly the range kMove..kMirror.
constexpr int32_t kMove = 48;
constexpr int32_t kRotate = 49;
constexpr int32_t kScale = 50;
constexpr int32_t kMirror = 51;

// The step numbers overlap between commands. Step 4 is the displacement step for move but the
// question for rotate and mirror, so every test on a step also checks command_.
constexpr int32_t kObjects = 1;
constexpr int32_t kBase = 2;
constexpr int32_t kSecond = 3;
constexpr int32_t kMoveDisplacement = 4;
constexpr int32_t kMoveQuestion = 5;
constexpr int32_t kMoveCopies = 6;
constexpr int32_t kRotateQuestion = 4;
constexpr int32_t kRotateCopies = 5;
constexpr int32_t kMirrorQuestion = 4;

// Move asks its own keep question; rotate and mirror share the second text.
constexpr char kMoveQuestionText[] = "是否保留原对象(是[Y]否[N]):";
constexpr char kKeepQuestionText[] = "要保留原对象吗?[是(Y)否(N)]:";

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

bool IsYes(char32_t ch) { return ch == U'Y' || ch == U'y'; }
bool IsNo(char32_t ch) { return ch == U'N' || ch == U'n'; }

// The selected element mirrored in the line through p1 and p2; arcs turn the other way.
ElementRecord Mirrored(ElementRecord e, Point p1, Point p2) {
  const double axis = Angle(p1, p2);
  const Point s = ReflectPoint(p1, axis, e.Start()), t = ReflectPoint(p1, axis, e.End());
  e.geom[kXs] = s.x, e.geom[kYs] = s.y, e.geom[kXe] = t.x, e.geom[kYe] = t.y;
  if (IsArc(e.kind)) {
    const Point c = ReflectPoint(p1, axis, e.Centre());
    e.geom[kCx] = c.x, e.geom[kCy] = c.y;
    e.kind = e.kind == EntityKind::ArcCcw ? EntityKind::ArcCw : EntityKind::ArcCcw;
  }
  RecomputeLineTriple(e);
  return e;
}

class TransformSession : public CommandSession {
 public:
  explicit TransformSession(int32_t command) : command_(command) {}

  // A click handles the object, base, second-point and move displacement steps. Clicks in the
  // other steps are ignored.
  void Press(Editor& editor) override {
    CommandState& c = editor.command;
    const Point p = c.input;
    switch (c.step) {
      case kObjects: return AddObject(editor, c.pickedSlot);
      case kBase: return TakeBase(editor, p);
      case kSecond: return TakeSecond(editor, p, true);
      case kMoveDisplacement:
        if (command_ == kMove) return TakeDisplacement(editor, p);
        return;
      default: return;
    }
  }

  void Enter(Editor& editor) override {
    CommandState& c = editor.command;
    switch (c.step) {
      case kObjects:
        // In step 1, Enter needs a picked slot of at least 1; otherwise the object prompt is
        // repeated with an error.
        if (c.pickedSlot < 1) return Ask(editor, "错误！" + ObjectPrompt());
        return AddObject(editor, c.pickedSlot);
      case kBase:
        if (ParsePoint(editor) < 0) return Ask(editor, BaseErrorPrompt());
        return TakeBase(editor, c.input);
      case kSecond:
        // Rotate and scale take a typed number in step 3, while move and mirror take a point.
        // Either way the value arrives through c.input.
        if (command_ == kRotate || command_ == kScale) {
          if (ParseNumber(editor) < 0) return Ask(editor, "错误！" + SecondPrompt());
        } else if (ParsePoint(editor) < 0) {
          return Ask(editor, command_ == kMirror ? "输入错误,重新指定镜面线的第二点:" : "错误,指定第二个点(X,Y):");
        }
        return TakeSecond(editor, c.input, false);
      default: break;
    }
    // Steps from 4 on fall out of the switch and are handled by command and step.
    if (command_ == kMove && c.step == kMoveDisplacement) {
      if (ParsePoint(editor) < 0) return Ask(editor, "错误！指定位移(X,Y):");
      return TakeDisplacement(editor, c.input);
    }
    if ((command_ == kMove && c.step == kMoveCopies) || (command_ == kRotate && c.step == kRotateCopies)) {
      // The copy count must lie in 0..kEntitySlots. The cast truncates, so a typed 2.7 makes 2
      // copies.
      if (ParseNumber(editor) < 0 || c.input.x < 0 || c.input.x > kEntitySlots)
        return Ask(editor, command_ == kMove ? "错误！请输入平移复制次数:" : "错误！请输入旋转次数:");
      return Apply(editor, static_cast<int32_t>(c.input.x));
    }
    // For mirror, Enter at the question applies with the last Y or N answer; keep_ stays false
    // when none was given.
    if (command_ == kMirror && c.step == kMirrorQuestion) return Apply(editor, 0);
    if (IsQuestion(c.step)) Ask(editor, "错误命令！" + QuestionText());
  }

  void Character(Editor& editor, char32_t ch) override {
    CommandState& c = editor.command;
    // Typing D while move waits for its base or second point switches to a typed displacement and
    // hides the rubber line.
    if (command_ == kMove && (c.step == kBase || c.step == kSecond) && (ch == U'D' || ch == U'd')) {
      c.step = kMoveDisplacement;
      editor.feedback.rubberLineOn = false;
      return Ask(editor, "指定位移(X,Y):");
    }
    if (!IsQuestion(c.step)) return CommandSession::Character(editor, ch);
    if (command_ == kMirror && ch == kEnter) return Enter(editor);
    if (!IsYes(ch) && !IsNo(ch)) return Ask(editor, "错误命令！" + QuestionText());
    Echo(editor, std::string(1, static_cast<char>(ch)));
    keep_ = IsYes(ch);
    // Mirror only records the answer, so another letter can still change it before Enter.
    if (command_ == kMirror) return;  // Enter performs the mirror
    // N applies with no copies. Y moves on to the count step: from 5 to 6 for move, from 4 to 5
    // for rotate.
    if (!keep_) return Apply(editor, 0);
    ++editor.command.step;
    Ask(editor, command_ == kMove ? "请输入平移复制次数:" : "请输入旋转次数:");
  }

  void Move(Editor& editor) override {
    // The rubber line is turned back on while step 3 waits for a point, except for scale, which
    // takes only a typed factor.
    if (editor.command.step == kSecond && command_ != kScale) editor.feedback.rubberLineOn = true;
  }

  bool RightButton(Editor& editor) override {
    CommandState& c = editor.command;
    // The right button ends collection. For move with an empty selection it cancels the command
    // instead; the other commands go on to the base point even with nothing selected.
    if (c.step == kObjects) {
      if (command_ == kMove && editor.doc.selectionList.empty()) {
        ResetCommand(editor);
        PrintPrompt(editor, "取消平移操作:");
        SetCommandTitle(editor, "");
        return true;
      }
      ToBase(editor, SelectedBasePrompt());
      return true;
    }
    if (command_ == kMove && c.step == kBase) {
      ResetCommand(editor);
      PrintPrompt(editor, "取消移动.");
      SetCommandTitle(editor, "");
      return true;
    }
    return false;
  }

  bool Escape(Editor& editor) override {
    // Esc ends the collection only for mirror in step 1; for every other case it goes back to the
    // caller as unhandled.
    if (command_ != kMirror || editor.command.step != kObjects) return false;
    editor.command.windowSelectMode = 0;
    editor.feedback.selectBoxOn = false;
    ToBase(editor, "指定镜面线的第一点:");
    return true;
  }

  bool TakesLetterY() const override { return takesY_; }

  // Each selected element is transformed as a copy towards the mouse and drawn; the document is
  // not changed. Rotation uses the direction from the base to the mouse as its angle. The pen is
  // restored at the end.
  void DrawTransformPreview(const Editor& editor, SceneBuilder& scene) const override {
    if (editor.command.step != kSecond || command_ == kScale) return;
    const Point mouse = MousePoint(editor);
    const Point base = editor.command.basePoint;
    const Pen pen = scene.CurrentPen();
    for (int32_t slot : editor.doc.selectionList) {
      // Slots outside 1..kEntitySlots-1 and empty slots are skipped.
      if (slot < 1 || slot >= kEntitySlots || !editor.doc.entities[slot].Occupied()) continue;
      ElementRecord e = editor.doc.entities[slot].Element();
      if (command_ == kMove) TranslateEntity(e, mouse.x - base.x, mouse.y - base.y);
      if (command_ == kRotate) RotateEntity(e, base, Angle(base, mouse));
      if (command_ == kMirror) e = Mirrored(e, base, mouse);
      scene.DrawEntity(e, 0, false);
    }
    scene.SetPen(BasePointLinePen());
    scene.WorldLine(base, mouse);
    scene.SetPen(pen);
  }

 private:
  bool IsQuestion(int32_t step) const {
    return (command_ == kMove && step == kMoveQuestion) || (command_ == kRotate && step == kRotateQuestion) ||
           (command_ == kMirror && step == kMirrorQuestion);
  }

  std::string ObjectPrompt() const {
    switch (command_) {
      case kMove: return "选择平移对象:";
      case kRotate: return "选择旋转对象:";
      case kScale: return "请缩放对象:";
      default: return "请选择镜像对象:";
    }
  }
  std::string SelectedBasePrompt() const {
    switch (command_) {
      case kMove: return "指定平移基点(X,Y)(或位移(D)):";
      case kRotate: return "指定旋转基点坐标(X,Y):";
      case kScale: return "指定缩放基点坐标(X,Y):";
      default: return "指定镜面线的第一点(X,Y):";
    }
  }
  std::string BaseErrorPrompt() const {
    return command_ == kMirror ? "输入错误,重新指定镜面线的第一点:" : "错误！" + SelectedBasePrompt();
  }
  std::string SecondPrompt() const {
    switch (command_) {
      case kMove: return "指定第二个点(X,Y):";
      case kRotate: return "请输入旋转角度:";
      case kScale: return "请输入缩放系数:";
      default: return "指定镜面线的第二点:";
    }
  }
  std::string QuestionText() const { return command_ == kMove ? kMoveQuestionText : kKeepQuestionText; }

  static void Ask(Editor& editor, const std::string& prompt) {
    editor.command.inputBuffer.clear();
    PrintPrompt(editor, prompt);
  }

  void AddObject(Editor& editor, int32_t slot) {
    std::vector<int32_t>& list = editor.doc.selectionList;
    // Slots outside 1..kMaxEntitySlot and slots already listed are ignored, so each entity is
    // added at most once.
    if (slot >= 1 && slot <= kMaxEntitySlot && std::find(list.begin(), list.end(), slot) == list.end())
      list.push_back(slot);
    editor.command.inputBuffer.clear();
  }

  void ToBase(Editor& editor, const std::string& prompt) {
    takesY_ = command_ == kMirror;  // mirror takes Y from its mirror line on, the others at their question
    editor.command.step = kBase;
    editor.command.pickMode = 0;
    Ask(editor, prompt);
  }

  void TakeBase(Editor& editor, Point p) {
    editor.command.basePoint = p;
    EchoPoint(editor, p);
    editor.command.step = kSecond;
    Feedback& f = editor.feedback;
    // Scale shows no rubber line, because its second input is a typed factor.
    f.rubberLineOn = command_ != kScale;
    f.rubberFrom = f.rubberTo = p;
    Ask(editor, SecondPrompt());
  }

  void TakeSecond(Editor& editor, Point p, bool clicked) {
    const Point base = editor.command.basePoint;
    editor.feedback.rubberLineOn = false;
    switch (command_) {
      case kMove: return TakeDisplacement(editor, p - base);
      case kRotate:
        // A clicked angle is the direction from the base to the click, in radians. A typed one is
        // in degrees, so 90 becomes pi/2.
        angle_ = clicked ? Angle(base, p) : p.x * std::numbers::pi / 180.0;
        if (clicked) EchoAngle(editor, Degrees(angle_));
        takesY_ = true;
        editor.command.step = kRotateQuestion;
        return Ask(editor, kKeepQuestionText);
      case kScale:
        // For scale a click in step 3 is ignored.
        if (clicked) return;  // the factor is typed
        // A refused factor keeps the session in step 3 and prints the refusal prompt.
        if (!ScaleSelection(editor.doc, base, p.x)) return Ask(editor, kScaleFactorRefusedPrompt);
        return Finish(editor, "完成缩放操作.");
      default:
        second_ = p;
        editor.command.step = kMirrorQuestion;
        return Ask(editor, kKeepQuestionText);
    }
  }

  static void EchoAngle(Editor& editor, double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", degrees);
    Echo(editor, text);
  }

  void TakeDisplacement(Editor& editor, Point d) {
    displacement_ = d;
    takesY_ = true;
    editor.command.step = kMoveQuestion;
    Ask(editor, kMoveQuestionText);
  }

  void Apply(Editor& editor, int32_t copies) {
    Document& doc = editor.doc;
    switch (command_) {
      case kMove:
        TranslateSelection(doc, displacement_.x, displacement_.y, copies);
        return Finish(editor, copies > 0 ? "平移完成." : "完成移动.");
      case kRotate:
        RotateSelection(doc, editor.command.basePoint, angle_, copies);
        return Finish(editor, "完成旋转操作.");
      default:
        // Mirror receives the keep answer instead of a copy count.
        MirrorSelection(doc, editor.command.basePoint, second_, keep_);
        return Finish(editor, "完成镜像操作.");
    }
  }

  // Each finished transform ends the session, clears the title and repaints.
  static void Finish(Editor& editor, const char* done) {
    ResetCommand(editor);
    PrintPrompt(editor, done);
    SetCommandTitle(editor, "");
    editor.doc.ui->Repaint();
  }

  int32_t command_;
  Point displacement_;
  double angle_ = 0.0;
  Point second_;
  bool keep_ = false;
  bool takesY_ = false;  // "Y" answers the step instead of starting the vertical line
};

}  // namespace

std::shared_ptr<CommandSession> MakeTransformSession(int32_t command) {
  // Any command number outside 48..51 gets no session.
  if (command < kMove || command > kMirror) return nullptr;
  return std::make_shared<TransformSession>(command);
}

}  // namespace zantor
