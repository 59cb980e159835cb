// Rectangle and regular polygon: the second input (the opposite corner, or the radius or side length)
// is previewed from the mouse position with the rotation, mode and side count of the property panel.
#include "editor/shape_commands.h"

#include <array>
#include <cmath>

#include "editor/construction_inputs.h"
#include "editor/scene_builder.h"
#include "geometry/construction_store.h"
#include "geometry/shape_constructions.h"

namespace zantor {
namespace {

using K = InputKind;

constexpr int32_t kRectangle = 6;
constexpr int32_t kPolygon = 7;

std::vector<Segment> Rectangle(const Editor& editor, Point s, Point p) {
  return RectangleSides(s, p, Radians(editor.construction.rotationDeg));
}

std::vector<Segment> Polygon(const Editor& editor, Point at, double size) {
  const ConstructionParameters& c = editor.construction;
  return RegularPolygonSides(at, c.polygonSides, size, Radians(c.rotationDeg), c.polygonMode);
}

void DrawSides(SceneBuilder& scene, const std::vector<Segment>& sides) {
  for (const Segment& s : sides) scene.WorldLine(s.start, s.end);
}

const std::array<ConstructionRecipe, 2>& Recipes() {
  static const std::array<ConstructionRecipe, 2> recipes = [] {
    ConstructionRecipe rectangle = MakeRecipe(
        kRectangle, {{K::Point, "请输入长方形起始角坐标:"}, {K::Point, "请指定长方形对角点坐标:"}},
        [](Editor& e, const ConstructionInputs& in) {
          return Single(StoreLines(e.doc, kRectangle, Rectangle(e, in[0].point, in[1].point)), 0);
        });
    rectangle.preview = [](const Editor& e, const ConstructionInputs& in, int32_t, SceneBuilder& scene) {
      DrawSides(scene, Rectangle(e, in[0].point, MousePoint(e)));
    };
    // A typed radius or side length counts in whole millimetres; a clicked one as measured.
    ConstructionRecipe polygon = MakeRecipe(
        kPolygon, {{K::Point, "请指定中心点(或底边起点)坐标:"}, {K::Value, "请输入半径(或底边长度):", DistanceFromFirstPoint}},
        [](Editor& e, const ConstructionInputs& in) {
          const double size = in[1].clicked ? in[1].value : std::trunc(in[1].value);
          return Single(StoreLines(e.doc, kPolygon, Polygon(e, in[0].point, size)), 0);
        });
    polygon.preview = [](const Editor& e, const ConstructionInputs& in, int32_t, SceneBuilder& scene) {
      scene.SetLayer(SceneLayer::PolygonPreview);
      DrawSides(scene, Polygon(e, in[0].point, Distance(in[0].point, MousePoint(e))));
    };
    return std::array<ConstructionRecipe, 2>{rectangle, polygon};
  }();
  return recipes;
}

}  // namespace

const ConstructionRecipe* ShapeRecipe(int32_t command) { return FindRecipe(Recipes(), command); }

}  // namespace zantor
