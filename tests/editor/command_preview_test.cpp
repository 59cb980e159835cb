// What the running commands add to the picture: the rectangle and polygon previews, the moved copies of
// a transform and the direction arrow of the machining path with its first element.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/scene_builder.h"
#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ScriptFixture;

int32_t CountIn(const Scene& scene, SceneLayer layer) {
  return static_cast<int32_t>(std::count_if(scene.primitives.begin(), scene.primitives.end(),
                                            [&](const ScenePrimitive& p) { return p.layer == layer; }));
}

TEST(CommandPreview, ShapesTransformsAndThePathArrowAreDrawnInTheirLayers) {
  ScriptFixture f;
  f.Play("menu 长方形\ntype 0,0\nkey Enter\nmove 8,4\n");
  EXPECT_EQ(CountIn(BuildScene(f.editor), SceneLayer::RectanglePreview), 4);

  f.Play("key Esc\nmenu 正多边形\ntype -10,-10\nkey Enter\nmove -5,-10\n");
  const Scene polygon = BuildScene(f.editor);
  EXPECT_EQ(CountIn(polygon, SceneLayer::PolygonPreview), 6);
  EXPECT_EQ(CountIn(polygon, SceneLayer::RectanglePreview), 0);

  f.Play("key Esc\nmenu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"
         "menu 平移\nclick 5,0\nclick 10,2\nrclick\ntype 0,0\nkey Enter\nmove 3,3\n");
  EXPECT_EQ(CountIn(BuildScene(f.editor), SceneLayer::TransformPreview), 3) << "two moved lines and the base line";

  f.Play("key Esc\nmenu 加工路径\ntype -2,-2\nkey Enter\ndialog ok\nclick 0,0\ndialog ok\ndialog ok\n");
  const Scene path = BuildScene(f.editor);
  EXPECT_EQ(CountIn(path, SceneLayer::DirectionArrow), 3) << "the shaft and two barbs";
  EXPECT_EQ(CountIn(path, SceneLayer::Candidates), 1) << "the first element";
  f.Play("key Esc\nmenu 圆心、半径\nkey Esc\n");
  EXPECT_EQ(f.Entities(), 4) << "the first element is no candidate that a new construction empties";
}

}  // namespace
}  // namespace zantor
