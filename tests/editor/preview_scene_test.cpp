// The machining preview in the view: started from its menu item, its lines in layer 1 and its passes in
// layer 18 in magenta (labelled when labels are shown), the clear-corner switch handed to generation,
// and the right button switching it off.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/scene_builder.h"
#include "editor/script_support.h"
#include "editor/view_commands.h"
#include "files/working_folders.h"

namespace zantor {
namespace {

using test::ScriptFixture;

// A 10 x 5 rectangle with one path from (-2, -2), cut in at the origin towards (10, 0).
constexpr char kRectanglePath[] =
    "menu 长方形\ntype 0,0\nkey Enter\ntype 10,5\nkey Enter\nkey Esc\n"
    "menu 加工路径\ntype -2,-2\nkey Enter\ndialog ok\ntype 0,0\nkey Enter\nanswer 确定\ntype 10,0\nkey Enter\n";

// Each instance gets a fresh working folder and draws the rectangle and its path by script; it
// then sets a die of two passes, at 130 and 100 micrometres, so generation has passes to show.
struct PreviewFixture : ScriptFixture {
  PreviewFixture() {
    PrepareWorkingFolders(dir);
    EXPECT_EQ(Play(kRectanglePath), 0);
    doc->punchDieMode = 2;  // a die of two passes
    doc->passCount = 2;
    doc->passOffsetUm[0] = 130;
    doc->passOffsetUm[1] = 100;
  }

  // Keeps the scene, so the layer queries read the latest paint.
  void Paint() { scene = BuildScene(editor); }

  /// The primitives of a layer in the scene painted last.
  std::vector<const ScenePrimitive*> InLayer(SceneLayer layer) const {
    std::vector<const ScenePrimitive*> out;
    for (const ScenePrimitive& p : scene.primitives)
      if (p.layer == layer) out.push_back(&p);
    return out;
  }

  Scene scene;
};

// Counts the primitives of one kind among those already filtered by layer.
size_t CountKind(const std::vector<const ScenePrimitive*>& primitives, PrimitiveKind kind) {
  return static_cast<size_t>(
      std::count_if(primitives.begin(), primitives.end(), [kind](const ScenePrimitive* p) { return p->kind == kind; }));
}

TEST(PreviewScene, MenuItemDrawsThePassesInMagentaUntilTheRightButton) {
  PreviewFixture f;
  f.Paint();
  // Before the menu item is chosen, no pass primitives exist.
  EXPECT_TRUE(f.InLayer(SceneLayer::PreviewPasses).empty());
  ASSERT_EQ(f.Play("menu 加工预览\n"), 0);
  EXPECT_TRUE(f.editor.command.previewOn);
  EXPECT_FALSE(f.Saw("echo: 文件保存成功!")) << "the preview's own copy of the drawing is not the operator's save";

  f.Paint();

  const auto passes = f.InLayer(SceneLayer::PreviewPasses);
  EXPECT_EQ(passes.size(), 8u) << "two passes of four sides";
  for (const ScenePrimitive* p : passes) EXPECT_EQ(p->pen, PenOf(kPenMagenta));

  // The preview layer repeats the drawing; the lead-in is its one magenta line, and it starts at
  // the thread point (-2, -2) rounded to pixels.
  const auto base = f.InLayer(SceneLayer::Preview);
  const auto leadIn = std::find_if(base.begin(), base.end(), [](const ScenePrimitive* p) {
    return p->pen == PenOf(kPenMagenta) && p->kind == PrimitiveKind::Line;
  });
  ASSERT_NE(leadIn, base.end()) << "the lead-in line goes with the drawing under the preview";
  const ScreenPoint thread = WorldToScreenRounded(f.editor.view, {-2, -2});
  EXPECT_EQ((*leadIn)->x1, thread.x);
  EXPECT_EQ((*leadIn)->y1, thread.y);
  EXPECT_EQ(CountKind(base, PrimitiveKind::Line), 4u + 1u) << "the four sides in white and the lead-in";
  const auto entities = f.InLayer(SceneLayer::Entities);
  ASSERT_EQ(entities.size(), 4u);
  // The first four preview primitives match the entities in order, in pen and in end coordinates.
  for (size_t k = 0; k < entities.size(); ++k) {
    EXPECT_EQ(entities[k]->pen, base[k]->pen);
    EXPECT_EQ(entities[k]->x1, base[k]->x1);
    EXPECT_EQ(entities[k]->y2, base[k]->y2);
  }

  // With labels shown, each of the eight pass segments gets one text.
  ToggleLabels(f.editor);
  f.Paint();
  EXPECT_EQ(CountKind(f.InLayer(SceneLayer::PreviewPasses), PrimitiveKind::Text), 8u);

  // The right button cancels the preview, prompts 取消!, and empties both preview layers.
  ASSERT_EQ(f.Play("rclick\n"), 0);
  ExpectPrinted(f, {"prompt: 取消!"});
  EXPECT_FALSE(f.editor.command.previewOn);
  f.Paint();
  EXPECT_TRUE(f.InLayer(SceneLayer::PreviewPasses).empty());
  EXPECT_TRUE(f.InLayer(SceneLayer::Preview).empty());
}

TEST(PreviewScene, ClearCornerSwitchOfTheStatusBarReachesTheGeneration) {
  PreviewFixture f;
  ASSERT_EQ(f.Play("menu 加工预览\n"), 0);
  f.Paint();
  const size_t plain = f.InLayer(SceneLayer::PreviewPasses).size();
  // The switch is set on the editor; restarting the preview copies it into the document before
  // generating, and clearing corners adds segments to the passes.
  f.editor.clearCornerSwitch = 1;
  // The preview is switched off and started again so the new switch is read.
  ASSERT_EQ(f.Play("rclick\nmenu 加工预览\n"), 0);
  EXPECT_EQ(f.doc->clearCornerOn, 1);
  f.Paint();
  EXPECT_GT(f.InLayer(SceneLayer::PreviewPasses).size(), plain);
}

TEST(PreviewScene, KeysF7AndVStartItOnce) {
  // Each key starts the preview from a fresh fixture.
  for (const char* key : {"F7", "V", "v"}) {
    PreviewFixture f;
    ASSERT_EQ(f.Play(std::string("key ") + key + "\n"), 0) << key;
    EXPECT_TRUE(f.editor.command.previewOn) << key;
  }
  ScriptFixture empty;
  PrepareWorkingFolders(empty.dir);
  // An empty drawing has no path, so the preview stays off; only one answer is queued for its
  // message.
  ASSERT_EQ(empty.Play("answer 确定\nkey V\n"), 0) << "the key press alone asks, the character does not again";
  EXPECT_FALSE(empty.editor.command.previewOn);
}

}  // namespace
}  // namespace zantor
