// The machining-path command drives the path definition steps of cam/path_definition.h: step 1 takes
// the threading point, step 3 the cut-in point (a click goes through the end-point count, "切入点参数"
// and the compensation dialog; a typed point only through the compensation dialog), step 4 shows the
// direction arrow with the wire's first compensated element and the side of the outline it runs on (a
// left click commits and waits for the next path, a right click takes the other element and says the
// side again, a typed point is the direction point and ends the command). A typed threading point on an
// entity end point starts the open-outline definition, with two more steps: the second element and the
// side click.
#include "editor/path_commands.h"

#include <cmath>

#include "cam/open_outline.h"
#include "cam/path_definition.h"
#include "cam/path_dialogs.h"
#include "cam/wire_side.h"
#include "editor/command_state.h"
#include "editor/picking.h"
#include "editor/typed_input.h"
#include "geometry/angles.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kPathCommand = 53;
constexpr int32_t kThreadStep = 1;
constexpr int32_t kCutInStep = 3;
constexpr int32_t kDirectionStep = 4;
constexpr int32_t kSecondElementStep = 5;  // open outline: the element that fixes the direction
constexpr int32_t kSideStep = 6;           // open outline: the click on the side to offset to
constexpr double kArrowPixels = 40.0;

// The prompt of a typed step again behind the error mark.
const char* ErrorPrompt(int32_t step) {
  switch (step) {
    case kCutInStep: return "错误！请输入轮廓上的入切点:";
    case kDirectionStep: return "错误！请定义加工方向(点击鼠标左键确定)：";
    case kSideStep: return "错误！请选择偏移方向.";
    default: return "错误！请输入穿丝点坐标:";
  }
}

class PathSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    const Point p = editor.command.input;
    switch (state_.pathStep) {
      case kThreadStep: ClickThreadingPoint(editor, p); break;
      case kCutInStep: ClickCutInPoint(editor, p); break;
      case kDirectionStep:
        CommitPath(editor.doc, state_);
        ClearDirection(editor);
        break;
      case kSecondElementStep: open_.secondSlot = editor.command.pickedSlot; ContinueOpenOutline(editor); break;
      case kSideStep: open_.sideClick = p; ContinueOpenOutline(editor); break;
      default: break;
    }
    Sync(editor);
  }

  void Enter(Editor& editor) override {
    if (state_.pathStep == kSecondElementStep) return Press(editor);
    const int32_t ok = ParsePoint(editor);
    editor.command.inputBuffer.clear();
    if (ok < 0) {
      PrintPrompt(editor, ErrorPrompt(state_.pathStep));
      return;
    }
    const Point p = editor.command.input;
    switch (state_.pathStep) {
      case kThreadStep: TypedThreadingPoint(editor, p); break;
      case kCutInStep: {
        editor.feedback.rubberLineOn = false;  // its read-out would replace the typed point behind the prompt
        const CompensationChoice c = AskCompensation(editor.doc);
        PathTypedCutInPoint(editor.doc, state_, p, c.amountUm, c.side);
        break;
      }
      case kDirectionStep:
        PathTypedDirectionPoint(editor.doc, state_, p);
        ResetCommand(editor);
        return;
      case kSideStep: return Press(editor);
      default: break;
    }
    Sync(editor);
  }

  bool RightButton(Editor& editor) override {
    if (state_.pathStep != kDirectionStep) return false;
    SwapPathDirection(editor.doc, state_);
    ShowArrow(editor);
    return true;
  }

  bool TakesPressBeforeWindowSelection() const override { return true; }

  PathDefinition& State() { return state_; }

  void Sync(Editor& editor) const {
    if (editor.command.commandNumber != kPathCommand) return;
    editor.command.pathStep = state_.pathStep;
    editor.command.step = state_.pathStep;
    editor.command.pickMode = state_.pathStep == kSecondElementStep ? 1 : 0;
  }

 private:
  void ClickThreadingPoint(Editor& editor, Point p) {
    EchoPoint(editor, p);
    if (PathThreadingPoint(editor.doc, state_, p) < 0) return;
    Feedback& f = editor.feedback;
    f.rubberLineOn = true;
    f.rubberFrom = f.rubberTo = p;
  }

  // The prompt is followed by the cut-in point that was taken (snapped to the end point, as the dialog
  // left it), not by the mouse position: the rubber line and its read-out end with the click.
  void ClickCutInPoint(Editor& editor, Point p) {
    Document& doc = editor.doc;
    Feedback& f = editor.feedback;
    if (PathCutInPoint(doc, state_, p) == CutInResult::NotOnEndPoint) return;
    f.rubberLineOn = false;
    const int32_t row = doc.pathCount;
    EchoPoint(editor, {doc.pathCutInX[row], doc.pathCutInY[row]});
    if (!AskCutInPoint(doc)) {  // the operator clicks the cut-in point again
      f.rubberLineOn = true;
      return;
    }
    EchoPoint(editor, {doc.pathCutInX[row], doc.pathCutInY[row]});
    const CompensationChoice c = AskCompensation(doc);
    SetPathCompensation(doc, c.amountUm, c.side);
    if (ShowPathDirection(doc, state_) > 0) ShowArrow(editor);
  }

  void TypedThreadingPoint(Editor& editor, Point p) {
    int32_t row = -1;
    if (!PathTypedThreadingPoint(editor.doc, state_, p, row)) {
      if (row < 0) return;
      Feedback& f = editor.feedback;
      f.rubberLineOn = true;
      f.rubberFrom = f.rubberTo = p;
      return;
    }
    open_ = {};
    openPoint_ = p;
    const ScreenPoint cursor{editor.view.lastMouseX, editor.view.lastMouseY};
    open_.pickedSlot = FindEntityAt(editor, ScreenToWorld(editor.view, cursor).value_or(p));
    open_.amountUm = AskCompensation(editor.doc).amountUm;
    ContinueOpenOutline(editor);
  }

  void ContinueOpenOutline(Editor& editor) {
    Feedback& f = editor.feedback;
    f.faultySlot = 0;
    switch (DefineOpenOutline(editor.doc, state_, openPoint_, open_)) {
      case OpenOutlineResult::NeedsSecondElement: state_.pathStep = kSecondElementStep; break;
      case OpenOutlineResult::NeedsSideClick: state_.pathStep = kSideStep; break;
      case OpenOutlineResult::Problem:
        if (!editor.doc.badElements.empty()) f.faultySlot = editor.doc.badElements.front();
        state_.pathStep = kThreadStep;
        break;
      case OpenOutlineResult::Defined:
      case OpenOutlineResult::Refused: state_.pathStep = kThreadStep; break;
    }
    f.rubberLineOn = false;
  }

  // The arrow 40 pixels along the first element from the cut-in point, in its running direction.
  void ShowArrow(Editor& editor) {
    Feedback& f = editor.feedback;
    const int32_t slot = state_.firstElement;
    if (slot < 1 || slot >= kEntitySlots || !editor.doc.entities[slot].Occupied()) return;
    const Document& doc = editor.doc;
    const int32_t row = doc.pathCount;
    const Point cutIn{doc.pathCutInX[row], doc.pathCutInY[row]};
    const double length = kArrowPixels / editor.view.viewScale;
    const EntityRecord& e = doc.entities[slot];
    Point tip;
    if (e.kind == EntityKind::Line) {
      const Point far{doc.pathDirX[row], doc.pathDirY[row]};
      const double d = Distance(cutIn, far);
      tip = d > 0 ? cutIn + (far - cutIn) * (length / d) : cutIn;
    } else {
      // Forward along a counter-clockwise arc from its start, or backward along a clockwise one, turns
      // counter-clockwise about the centre.
      const bool forward = state_.pathDirState == 1;
      const bool counterClockwise = (e.kind == EntityKind::ArcCcw) == forward;
      const double turn = (counterClockwise ? 1.0 : -1.0) * length / e.Radius();
      const double angle = Angle(e.Centre(), cutIn) + turn;
      tip = e.Centre() + Point{std::cos(angle), std::sin(angle)} * e.Radius();
    }
    f.arrowOn = true;
    f.arrowFrom = cutIn;
    f.arrowTip = tip;
    // Where the wire will run, so that a swap that moves it to the other side of the outline is seen.
    const WireTrack track = TrackOfPath(doc, row);
    f.trackOn = track.generated;
    f.track = track.first;
    if (track.generated) Echo(editor, WireSideText(track.side));
    // The first element is drawn like the single candidate, without being one that a new command empties.
    editor.candidates.slots = {slot};
    editor.candidates.count = 1;
    editor.candidates.shown = false;
  }

  static void ClearDirection(Editor& editor) {
    editor.feedback.arrowOn = false;
    editor.feedback.trackOn = false;
    editor.candidates.count = 0;
  }

  PathDefinition state_;
  OpenOutlineChoices open_;
  Point openPoint_;
};

}  // namespace

std::shared_ptr<CommandSession> MakePathSession() { return std::make_shared<PathSession>(); }

bool StartPathCommand(Editor& editor) {
  Document& doc = editor.doc;
  if (!AskClearPaths(doc)) return true;
  if (editor.command.pathStep != 0) {
    PathDefinition running;
    running.pathStep = editor.command.pathStep;
    StartPathDefinition(doc, running);
    return true;
  }
  BeginCommand(editor);
  EnterCommand(editor, kPathCommand, kThreadStep);
  auto& session = static_cast<PathSession&>(*editor.command.session);
  StartPathDefinition(doc, session.State());
  session.Sync(editor);
  return true;
}

}  // namespace zantor
