// The registry of command families. Each family lives in its own file and adds one line here.
#include "editor/command_families.h"

#include "editor/circle_construction_commands.h"
#include "editor/construction_session.h"
#include "editor/line_commands.h"
#include "editor/line_construction_commands.h"
#include "editor/path_commands.h"
#include "editor/shape_commands.h"

namespace zantor {
namespace {

constexpr int32_t kPathCommand = 53;

const ConstructionRecipe* ConstructionRecipeOf(int32_t commandNumber) {
  if (const ConstructionRecipe* recipe = LineConstructionRecipe(commandNumber)) return recipe;
  if (const ConstructionRecipe* recipe = CircleConstructionRecipe(commandNumber)) return recipe;
  return ShapeRecipe(commandNumber);
}

}  // namespace

std::shared_ptr<CommandSession> MakeCommandSession(int32_t commandNumber) {
  switch (commandNumber) {
    case 1: case 2: case 3: return MakeLineSession();
    case kPathCommand: return MakePathSession();
    default: break;
  }
  if (const ConstructionRecipe* recipe = ConstructionRecipeOf(commandNumber)) return MakeConstructionSession(*recipe);
  return nullptr;
}

bool StartCustomCommand(Editor& editor, int32_t commandNumber) {
  switch (commandNumber) {
    case kPathCommand: return StartPathCommand(editor);
    default: return false;
  }
}

}  // namespace zantor
