// What the running commands add to the picture: the rectangle and polygon previews, the moved copies of
// a transform, the piece trim would cut and the direction arrow of the machining path with its first
// element.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/scene_builder.h"
#include "editor/script_support.h"

namespace zantor {
namespace {

using test::ScriptFixture;

// Counts the scene's primitives that belong to one layer, whatever their kind.
int32_t CountIn(const Scene& scene, SceneLayer layer) {
  return static_cast<int32_t>(std::count_if(scene.primitives.begin(), scene.primitives.end(),
                                            [&](const ScenePrimitive& p) { return p.layer == layer; }));
}

TEST(CommandPreview, ShapesTransformsAndThePathArrowAreDrawnInTheirLayers) {
  ScriptFixture f;
  // The first corner is fixed at the origin and the mouse at (8,4) gives the four preview sides.
  f.Play("menu 长方形\ntype 0,0\nkey Enter\nmove 8,4\n");
  EXPECT_EQ(CountIn(BuildScene(f.editor), SceneLayer::RectanglePreview), 4);

  f.Play("key Esc\nmenu 正多边形\ntype -10,-10\nkey Enter\nmove -5,-10\n");
  const Scene polygon = BuildScene(f.editor);
  EXPECT_EQ(CountIn(polygon, SceneLayer::PolygonPreview), 6);
  // Switching commands clears the rectangle preview from the scene.
  EXPECT_EQ(CountIn(polygon, SceneLayer::RectanglePreview), 0);

  f.Play("key Esc\nmenu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"
         "menu 平移\nclick 5,0\nclick 10,2\nrclick\ntype 0,0\nkey Enter\nmove 3,3\n");
  EXPECT_EQ(CountIn(BuildScene(f.editor), SceneLayer::TransformPreview), 3) << "two moved lines and the base line";

  f.Play("key Esc\nmenu 加工路径\ntype -2,-2\nkey Enter\ndialog ok\nclick 0,0\ndialog ok\ndialog ok\n");
  const Scene path = BuildScene(f.editor);
  EXPECT_EQ(CountIn(path, SceneLayer::DirectionArrow), 4) << "the wire's first element, the shaft and two barbs";
  EXPECT_EQ(CountIn(path, SceneLayer::Candidates), 1) << "the first element";
  // The new construction must empty candidates, yet the four rectangle edges survive.
  f.Play("key Esc\nmenu 圆心、半径\nkey Esc\n");
  EXPECT_EQ(f.Entities(), 4) << "the first element is no candidate that a new construction empties";
}

TEST(CommandPreview, TrimShowsThePieceUnderTheMouseInRed) {
  ScriptFixture f;
  // A horizontal line from -10 to 10 is crossed by vertical lines at x=-4 and x=4.
  f.Play("menu 两点连线\ntype -10,0\nkey Enter\ntype 10,0\nkey Enter\ntype -4,-5\nkey Enter\ntype -4,5\nkey Enter\n"
         "type 4,-5\nkey Enter\ntype 4,5\nkey Enter\nkey Esc\n");
  // Trim draws the piece it would cut in the transform-preview layer, so only that layer is
  // collected.
  auto trimPreview = [&] {
    std::vector<ScenePrimitive> lines;
    for (const ScenePrimitive& p : BuildScene(f.editor).primitives)
      if (p.layer == SceneLayer::TransformPreview) lines.push_back(p);
    return lines;
  };
  // With the mouse at x=1 the piece runs between the two crossings, -4 to 4. Screen positions are
  // compared within one pixel.
  f.Play("menu 修剪\nmove 1,0\n");
  std::vector<ScenePrimitive> piece = trimPreview();
  ASSERT_EQ(piece.size(), 1u);
  EXPECT_EQ(piece[0].pen, PenOf(kPenRed));
  const ScreenPoint left = WorldToScreen(f.editor.view, {-4, 0}), right = WorldToScreen(f.editor.view, {4, 0});
  EXPECT_NEAR(std::min(piece[0].x1, piece[0].x2), left.x, 1.0) << "from one crossing";
  EXPECT_NEAR(std::max(piece[0].x1, piece[0].x2), right.x, 1.0) << "to the other";

  // At x=7 the piece runs from the crossing at 4 to the line's end at 10.
  f.Play("move 7,0\n");
  piece = trimPreview();
  ASSERT_EQ(piece.size(), 1u);
  EXPECT_NEAR(std::max(piece[0].x1, piece[0].x2), WorldToScreen(f.editor.view, {10, 0}).x, 1.0) << "the overhang";

  f.Play("move 0,30\n");
  EXPECT_TRUE(trimPreview().empty()) << "nothing under the mouse";
  f.Play("move 1,0\nkey Esc\n");
  EXPECT_TRUE(trimPreview().empty()) << "gone with the command";
}

}  // namespace
}  // namespace zantor
