// The construction session: one step per input, then the finishing function, then either the choice
// among the candidates or the restart of the command.
#include "editor/construction_session.h"

#include <cstdio>
#include <string>

#include "editor/command_state.h"
#include "editor/picking.h"
#include "editor/property_panel.h"
#include "editor/typed_input.h"
#include "files/undo_history.h"
#include "model/edit_snapshot.h"

namespace zantor {
namespace {

// Only these kinds put the editor in pick mode. The touching-point kinds are answered with a
// coordinate, so SetStep leaves pickMode at 0 for them.
bool IsPick(InputKind kind) { return kind == InputKind::Line || kind == InputKind::Circle || kind == InputKind::Object; }

// Whether the slot holds an entity of the sort the step asks for.
bool OfSort(const Document& doc, int32_t slot, InputKind kind) {
  // Catches -1, the value SetStep leaves when nothing is picked, and any slot out of range, before
  // doc.entities is indexed.
  if (slot < 1 || slot > kMaxEntitySlot) return false;
  const EntityKind k = doc.entities[slot].kind;
  switch (kind) {
    case InputKind::Line:
    case InputKind::PointOnLine: return k == EntityKind::Line;
    case InputKind::Circle:
    case InputKind::PointOnCircle: return IsArc(k);
    case InputKind::Object: return k != EntityKind::Empty;
    default: return false;
  }
}

// Keeps a reference to the recipe and one StepInput per step. editor.command.step minus
// recipe.firstStep gives the step index, and an index equal to the step count stands for the
// choice among the offered candidates.
class ConstructionSession : public CommandSession {
 public:
  explicit ConstructionSession(const ConstructionRecipe& recipe) : recipe_(recipe) {}

  // A click sets clicked, which Advance uses to decide whether failedClickPrompt applies. Touching
  // points store the picked slot without checking its sort, and pick steps accept only an entity
  // that OfSort allows.
  void Press(Editor& editor) override {
    const int32_t index = StepIndex(editor);
    // On the choice step a click on something that is not a candidate is ignored without an error
    // prompt.
    if (index == ChoiceIndex()) return Choose(editor, editor.command.pickedSlot, false);
    if (index < 0) return;
    const InputStep& step = recipe_.steps[index];
    StepInput& in = inputs_[index];
    in.clicked = true;
    const Point p = editor.command.input;
    switch (step.kind) {
      case InputKind::Point:
        in.point = p;
        EchoPoint(editor, p);
        break;
      case InputKind::Value:
        // A value step without clickValue ignores the click: the step stays and nothing is
        // printed.
        if (!step.clickValue) return;
        in.value = step.clickValue(editor, inputs_, p);
        EchoValue(editor, in.value);
        break;
      case InputKind::PointOnLine:
      case InputKind::PointOnCircle:
        in.point = p;
        in.slot = editor.command.pickedSlot;
        break;
      default:
        if (!OfSort(editor.doc, editor.command.pickedSlot, step.kind)) return Repeat(editor, index);
        in.slot = editor.command.pickedSlot;
        break;
    }
    Advance(editor, index);
  }

  // Typed input is parsed from the buffer, and a parse failure repeats the step behind the error
  // mark. For a touching point, the entity is looked up under the typed coordinate.
  void Enter(Editor& editor) override {
    const int32_t index = StepIndex(editor);
    if (index == ChoiceIndex()) return Choose(editor, editor.command.pickedSlot, true);
    if (index < 0) return;
    const InputStep& step = recipe_.steps[index];
    StepInput& in = inputs_[index];
    in.clicked = false;
    CommandState& c = editor.command;
    switch (step.kind) {
      case InputKind::Point:
        if (ParsePoint(editor) < 0) return Repeat(editor, index);
        in.point = c.input;
        EchoPoint(editor, in.point);
        break;
      case InputKind::Value:
        if (ParseNumber(editor) < 0) return Repeat(editor, index);
        // ParseNumber leaves the parsed number in input.x.
        in.value = c.input.x;
        break;
      case InputKind::PointOnLine:
      case InputKind::PointOnCircle: {
        if (ParsePoint(editor) < 0) return Repeat(editor, index);
        in.point = c.input;
        in.slot = FindEntityAt(editor, in.point);
        // No entity under the point: missPrompt is printed as it stands, without the error mark.
        if (in.slot < 1) return RepeatWith(editor, std::string(recipe_.missPrompt));
        if (!OfSort(editor.doc, in.slot, step.kind)) return RepeatWith(editor, "错误！请输入切点坐标:");
        break;
      }
      default:
        if (!OfSort(editor.doc, c.pickedSlot, step.kind)) return Repeat(editor, index);
        in.slot = c.pickedSlot;
        break;
    }
    Advance(editor, index);
  }

  // The rubber line is not changed here. Only the circle radius and the third arc point follow the
  // mouse.
  void Move(Editor& editor) override {
    Feedback& f = editor.feedback;
    if (f.rubberCircleOn) f.rubberRadius = Distance(f.rubberCentre, MousePoint(editor));
    if (f.rubberArcMode == 1) f.rubberArcPoints[2] = MousePoint(editor);
  }

  bool KeepsCandidatesOnRightButton() const override { return recipe_.keepsCandidatesOnRightButton; }

  void DrawConstructionPreview(const Editor& editor, SceneBuilder& scene) const override {
    const int32_t index = StepIndex(editor);
    // The preview starts after the first input and is not drawn on the choice step.
    if (recipe_.preview && index > 0 && index < static_cast<int32_t>(recipe_.steps.size()))
      recipe_.preview(editor, inputs_, index, scene);
  }

 private:
  int32_t StepCount() const { return static_cast<int32_t>(recipe_.steps.size()); }
  int32_t ChoiceIndex() const { return StepCount(); }
  // With firstStep 2 and three steps, command step 5 gives index 3, which is the choice step. Step
  // 1 gives -1, so Press and Enter do nothing.
  int32_t StepIndex(const Editor& editor) const {
    const int32_t index = editor.command.step - recipe_.firstStep;
    return index >= 0 && index <= StepCount() ? index : -1;
  }

  static void EchoValue(Editor& editor, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    Echo(editor, text);
  }

  // The step and its stored input stay as they are. Only the typed buffer is cleared and the
  // prompt is printed again.
  void Repeat(Editor& editor, int32_t index) {
    RepeatWith(editor, std::string(recipe_.errorMark) + std::string(recipe_.steps[index].prompt));
  }

  static void RepeatWith(Editor& editor, const std::string& prompt) {
    editor.command.inputBuffer.clear();
    PrintPrompt(editor, prompt);
  }

  void SetStep(Editor& editor, int32_t index) const {
    CommandState& c = editor.command;
    c.step = index + recipe_.firstStep;
    // ChoiceIndex is tested first, so steps is never indexed one past its end.
    const bool pick = index == ChoiceIndex() || IsPick(recipe_.steps[index].kind);
    c.pickMode = pick ? 1 : 0;
    // Clearing the pick and the buffer keeps a stale selection or text from answering the next
    // step.
    c.pickedSlot = -1;
    c.inputBuffer.clear();
  }

  void Advance(Editor& editor, int32_t index) {
    const InputStep& step = recipe_.steps[index];
    // A refused input repeats the same step before any rubber band is shown or the step moves on.
    if (step.check && !step.check(inputs_[index])) return Repeat(editor, index);
    ShowRubber(editor, index);
    if (index + 1 < StepCount()) {
      SetStep(editor, index + 1);
      PrintPrompt(editor, std::string(recipe_.steps[index + 1].prompt));
      return;
    }
    // The rubber bands are switched off before finish runs, so they are already gone whether the
    // result is stored, offered or failed.
    Feedback& f = editor.feedback;
    f.rubberLineOn = f.rubberCircleOn = false;
    f.rubberArcMode = 0;
    const ConstructionResult result = recipe_.finish(editor, inputs_);
    if (result.failed) {
      // A clicked touching point that failed is asked for again at the same step. A typed one
      // falls through to a restart or to the end of the command.
      if (inputs_[index].clicked && !recipe_.failedClickPrompt.empty())
        return RepeatWith(editor, std::string(recipe_.failedClickPrompt));
      if (!recipe_.endsAfterFinish) return Restart(editor, 0, 0);
      ResetCommand(editor);
      SetCommandTitle(editor, "");
      return;
    }
    if (result.offer) {
      // The candidates are offered, and the session moves to the choice step with pick mode on.
      OfferCandidates(editor, result.slots);
      SetStep(editor, ChoiceIndex());
      PrintPrompt(editor, std::string(recipe_.choicePrompt));
      return;
    }
    if (!result.snapshotWritten) WriteSnapshot(editor.doc);
    // Only the first stored slot is highlighted. A result with no slots passes 0, so Restart skips
    // the highlight.
    Conclude(editor, result.slots.empty() ? 0 : result.slots.front(), result.page);
  }

  // The rubber band that follows the mouse after the input of step `index`.
  void ShowRubber(Editor& editor, int32_t index) const {
    Feedback& f = editor.feedback;
    const StepInput& in = inputs_[index];
    // Only point steps start a rubber band. Value and pick steps leave the current feedback as it
    // is.
    if (recipe_.steps[index].kind != InputKind::Point) return;
    switch (recipe_.rubber) {
      case Rubber::None: break;
      case Rubber::Line:
        f.rubberLineOn = true;
        f.rubberFrom = f.rubberTo = in.point;
        break;
      case Rubber::Circle:
        // Only the first point is the circle's centre, and the radius starts at 0 until Move sets
        // it.
        if (index != 0) break;
        f.rubberCircleOn = true;
        f.rubberCentre = in.point;
        f.rubberRadius = 0.0;
        break;
      case Rubber::Arc:
        if (index == 0) {
          f.rubberLineOn = true;
          f.rubberFrom = f.rubberTo = in.point;
        } else {
          f.rubberLineOn = false;
          f.rubberArcMode = 1;
          // The third point starts on the second point, and Move then keeps it on the mouse.
          f.rubberArcPoints = {inputs_[0].point, in.point, in.point};
        }
        break;
    }
  }

  void Choose(Editor& editor, int32_t slot, bool typed) {
    // CandidateOf below 1 means the slot is not an offered candidate. Only typed input prints the
    // error prompt.
    if (CandidateOf(editor, slot) < 1) {
      if (typed) RepeatWith(editor, "错误！" + std::string(recipe_.choicePrompt));
      return;
    }
    KeepCandidate(editor, slot);
    // The snapshot is written after the kept candidate is chosen, so undo restores the state
    // before the construction.
    WriteSnapshot(editor.doc);
    Conclude(editor, 0, 0);
  }

  // After the final result: the done prompt, then the end of the command or its restart.
  void Conclude(Editor& editor, int32_t highlight, int32_t page) const {
    if (!recipe_.donePrompt.empty()) PrintPrompt(editor, std::string(recipe_.donePrompt));
    if (recipe_.endsAfterFinish) {
      ResetCommand(editor);
      SetCommandTitle(editor, "");
      return;
    }
    Restart(editor, highlight, page);
  }

  // The command again at its first prompt, the stored entity highlighted on its page.
  void Restart(Editor& editor, int32_t highlight, int32_t page) const {
    const ConstructionRecipe& recipe = recipe_;  // static: outlives the session that the reset ends
    ResetCommand(editor);
    // Commands without a number start over through StartRecipe, which creates a new session.
    // Numbered ones re-enter at firstStep through EnterCommand.
    if (recipe.command == 0) return StartRecipe(editor, recipe);
    EnterCommand(editor, recipe.command, recipe.firstStep);
    editor.command.pickMode = IsPick(recipe.steps[0].kind) ? 1 : 0;
    editor.command.pickedSlot = -1;
    // For example, a finish that returns slots {12} and page 3 highlights slot 12 and shows
    // property page 3. A page of 0 leaves both off.
    if (highlight > 0 && page != 0) {
      editor.feedback.highlightOn = 1;
      editor.feedback.highlightSlot = highlight;
      ShowProperties(editor, page, highlight);
    }
    const std::string_view again = recipe.restartPrompt.empty() ? recipe.steps[0].prompt : recipe.restartPrompt;
    PrintPrompt(editor, std::string(again));
  }

  const ConstructionRecipe& recipe_;
  ConstructionInputs inputs_{};
};

}  // namespace

std::shared_ptr<CommandSession> MakeConstructionSession(const ConstructionRecipe& recipe) {
  return std::make_shared<ConstructionSession>(recipe);
}

void StartRecipe(Editor& editor, const ConstructionRecipe& recipe) {
  // The reset comes first so it cannot clear the session created below. The prompt is printed
  // before the new session is set.
  ResetCommand(editor);
  PrintPrompt(editor, std::string(recipe.steps[0].prompt));
  CommandState& c = editor.command;
  c.commandNumber = recipe.command;
  c.step = recipe.firstStep;
  c.session = MakeConstructionSession(recipe);
  c.pickMode = IsPick(recipe.steps[0].kind) ? 1 : 0;
  c.pickedSlot = -1;
}

ConstructionRecipe MakeRecipe(int32_t command, std::vector<InputStep> steps, Finish finish, Rubber rubber,
                              std::string_view choicePrompt) {
  // The fields not set here keep their defaults: firstStep 1, the standard error mark, and a
  // restart after the finish.
  ConstructionRecipe r;
  r.command = command;
  r.steps = std::move(steps);
  r.finish = finish;
  r.rubber = rubber;
  r.choicePrompt = choicePrompt;
  return r;
}

const ConstructionRecipe* FindRecipe(std::span<const ConstructionRecipe> recipes, int32_t command) {
  // Linear scan: the first recipe with the number wins. The pointer stays valid only as long as
  // the span's storage, which in the curve commands is static.
  for (const ConstructionRecipe& recipe : recipes)
    if (recipe.command == command) return &recipe;
  return nullptr;
}

Point MousePoint(const Editor& editor) {
  const ScreenPoint mouse{editor.view.lastMouseX, editor.view.lastMouseY};
  // When the mouse cannot be mapped into the drawing, the last command point is used instead.
  return ScreenToWorld(editor.view, mouse).value_or(editor.command.lastPoint);
}

}  // namespace zantor
