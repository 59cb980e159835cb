// Annotation: start point, end point, then the position of the dimension line and text. The distance
// goes into the dimension table as "%.3f" and is echoed; the command starts again at its first prompt.
// A full table refuses the row with its message and stores nothing.
#include "editor/dimension_commands.h"

#include "editor/command_state.h"
#include "editor/construction_inputs.h"
#include "geometry/construction_store.h"

namespace zantor {
namespace {

constexpr int32_t kDimensionCommand = 41;

ConstructionResult StoreDistance(Editor& editor, const ConstructionInputs& in) {
  const DimensionAnnotation dimension = DistanceDimension(in[0].point, in[1].point, in[2].point);
  if (StoreDimension(editor.doc, dimension) < 0) return Failed();
  Echo(editor, dimension.text);
  return {};
}

}  // namespace

const ConstructionRecipe* DimensionRecipe(int32_t command) {
  static const ConstructionRecipe recipe = MakeRecipe(kDimensionCommand,
                                                      {{InputKind::Point, "请选择标注起点:"},
                                                       {InputKind::Point, "请选择标注终点:"},
                                                       {InputKind::Point, "请指定标注线位置:"}},
                                                      StoreDistance, Rubber::Line);
  return command == kDimensionCommand ? &recipe : nullptr;
}

}  // namespace zantor
