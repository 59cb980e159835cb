// The shared steps of the drawing constructions: a construction is a recipe of inputs (points, values,
// picked entities, a touching point on an entity) in prompt order and a finishing function that
// computes and stores the result. The session collects the inputs by click or typing, repeats a step
// behind "错误！" on bad input, offers several solutions as candidates and restarts the command at its
// first prompt once the result is stored.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "editor/command_session.h"
#include "editor/editor.h"

namespace zantor {

enum class InputKind : uint8_t {
  Point,
  Value,
  Line,          // a picked line
  Circle,        // a picked circle or arc
  Object,        // a picked line, circle or arc
  PointOnLine,   // a touching point on a line (the entity under it is looked up)
  PointOnCircle  // a touching point on a circle or arc
};

/// What one step received.
struct StepInput {
  Point point;
  double value = 0.0;
  int32_t slot = -1;  // the picked entity, or the entity under a touching point
  bool clicked = false;
};

using ConstructionInputs = std::array<StepInput, 4>;

/// The value a click gives a value step, measured from the earlier inputs.
using ClickValue = double (*)(const Editor& editor, const ConstructionInputs& in, Point click);

/// Whether the input of a step can be taken; a refused input repeats the step behind the error mark.
using InputCheck = bool (*)(const StepInput& input);

struct InputStep {
  InputKind kind = InputKind::Point;
  std::string_view prompt;
  ClickValue clickValue = nullptr;  // value steps only; nullptr: a click does not answer the step
  InputCheck check = nullptr;       // nullptr: every input that parses is taken
};

/// What the finishing function stored.
struct ConstructionResult {
  std::vector<int32_t> slots;  // the stored entities, 0 where the table refused one
  bool offer = false;          // the slots are candidates for the operator to choose from
  bool failed = false;         // the construction had no result (a touching point off its entity)
  bool snapshotWritten = false;  // the operation wrote its undo snapshot itself
  int32_t page = 0;            // property page of slots[0] to highlight after the store; 0 none
};

using Finish = ConstructionResult (*)(Editor& editor, const ConstructionInputs& in);
using Preview = void (*)(const Editor& editor, const ConstructionInputs& in, int32_t step, SceneBuilder& scene);

enum class Rubber : uint8_t {
  None,
  Line,    // a rubber line from each point taken
  Circle,  // a rubber circle about the first point
  Arc,     // a rubber line from the first point, then the arc through the two points and the mouse
};

struct ConstructionRecipe {
  int32_t command = 0;            // 0: a command without a number (a query of the view menu)
  int32_t firstStep = 1;          // the step number of the first input
  std::vector<InputStep> steps;   // at most four
  Finish finish = nullptr;
  std::string_view choicePrompt;  // candidate constructions: the prompt of the choice step
  std::string_view donePrompt;    // printed once the result is final (stored, or a candidate kept)
  std::string_view restartPrompt;  // the first prompt when the command starts again; empty: as at start
  std::string_view errorMark = "错误！";  // put before the step's prompt when its input is refused
  bool endsAfterFinish = false;   // the command ends instead of starting again
  std::string_view missPrompt;    // a typed touching point on no entity
  std::string_view failedClickPrompt;  // a clicked touching point for which the construction failed
  Rubber rubber = Rubber::None;
  Preview preview = nullptr;
  bool keepsCandidatesOnRightButton = false;
};

std::shared_ptr<CommandSession> MakeConstructionSession(const ConstructionRecipe& recipe);

/// Starts a recipe as its own command: the state reset, the first prompt, the first step. For the
/// commands without a number and those whose start is their own.
void StartRecipe(Editor& editor, const ConstructionRecipe& recipe);

/// A recipe with its steps, finishing function, rubber band and the prompt of its choice step.
ConstructionRecipe MakeRecipe(int32_t command, std::vector<InputStep> steps, Finish finish, Rubber rubber = Rubber::None,
                              std::string_view choicePrompt = {});

/// The recipe of `command` in the list, or nullptr.
const ConstructionRecipe* FindRecipe(std::span<const ConstructionRecipe> recipes, int32_t command);

/// The current mouse position in drawing coordinates (the last position the view reported).
Point MousePoint(const Editor& editor);

}  // namespace zantor
