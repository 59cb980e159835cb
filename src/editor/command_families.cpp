// The registry of command families. Each family lives in its own file and adds one line here.
#include "editor/command_families.h"

#include "editor/circle_construction_commands.h"
#include "editor/construction_session.h"
#include "editor/curve_commands.h"
#include "editor/dimension_commands.h"
#include "editor/editing_commands.h"
#include "editor/line_commands.h"
#include "editor/line_construction_commands.h"
#include "editor/path_commands.h"
#include "editor/point_commands.h"
#include "editor/shape_commands.h"
#include "editor/transform_commands.h"

namespace zantor {
namespace {

constexpr int32_t kPathCommand = 53;

constexpr int32_t kPolyline = 9;

// Each family is asked in turn and the first non-null recipe is used, so a number claimed by two
// families goes to the one earlier in this list.
const ConstructionRecipe* RecipeOf(int32_t commandNumber) {
  for (const auto find : {LineConstructionRecipe, CircleConstructionRecipe, ShapeRecipe, PointRecipe, CurveRecipe,
                          EditingRecipe, DimensionRecipe})
    if (const ConstructionRecipe* recipe = find(commandNumber)) return recipe;
  return nullptr;
}

}  // namespace

// Commands 1 to 3, the polyline and the path have their own sessions. Other numbers go to the
// recipe families, then to the editing sessions. Whatever MakeTransformSession returns is the
// final answer, so it receives every number that no one else took.
std::shared_ptr<CommandSession> MakeCommandSession(int32_t commandNumber) {
  switch (commandNumber) {
    case 1: case 2: case 3: return MakeLineSession();
    case kPolyline: return MakePolylineSession();
    case kPathCommand: return MakePathSession();
    default: break;
  }
  if (const ConstructionRecipe* recipe = RecipeOf(commandNumber)) return MakeConstructionSession(*recipe);
  if (auto session = MakeEditingSession(commandNumber)) return session;
  return MakeTransformSession(commandNumber);
}

bool StartCustomCommand(Editor& editor, int32_t commandNumber) {
  // The path command has its own start. Every other Custom row (38 to 40 in the table) goes to the
  // file-curve family, whose result is returned as the answer.
  if (commandNumber == kPathCommand) return StartPathCommand(editor);
  return StartFileCurveCommand(editor, commandNumber);
}

}  // namespace zantor
