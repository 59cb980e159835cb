// The paint routine's scene: the first paint, compaction, layer order and pens, labels, clipping.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/clipping.h"
#include "editor/command_state.h"
#include "editor/scene_builder.h"
#include "editor/view_commands.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

using test::EditorFixture;

// Pointers into the scene for the primitives of one layer, kept in scene order.
std::vector<const ScenePrimitive*> InLayer(const Scene& s, SceneLayer layer) {
  std::vector<const ScenePrimitive*> out;
  for (const ScenePrimitive& p : s.primitives)
    if (p.layer == layer) out.push_back(&p);
  return out;
}

TEST(Scene, FirstPaintDrawsNothingAndTheNextMakesTheDrawingReady) {
  test::DocFixture d;
  // The plain document fixture leaves firstPaintDone unset, unlike EditorFixture.
  Editor editor(*d.doc);
  editor.view.viewClient = {0, 0, 800, 600};
  AddLine(*d.doc, 0, 0, 10, 0);
  // The first build returns an empty scene 820 wide for the 800-pixel client and leaves the
  // drawing not ready; the second build draws it.
  const Scene first = BuildScene(editor);
  EXPECT_TRUE(first.primitives.empty());
  EXPECT_EQ(first.width, 820);
  EXPECT_EQ(editor.command.drawingReady, 0);
  const Scene second = BuildScene(editor);
  EXPECT_FALSE(second.primitives.empty());
  EXPECT_EQ(editor.command.drawingReady, 1);
}

TEST(Scene, LayersInOrderWithTheirPens) {
  EditorFixture f;
  ToggleAxes(f.editor);
  const int32_t line = AddLine(*f.doc, 0, 0, 100, 0);
  const int32_t circle = AddCircle(*f.doc, 50, 50, 20);
  const int32_t candidate = AddCircle(*f.doc, -50, 50, 10);
  AddPoint(*f.doc, 10, 10);
  OfferCandidates(f.editor, {candidate});
  f.editor.feedback.highlightOn = 1;
  f.editor.feedback.highlightSlot = line;
  f.doc->selectionList = {circle};
  f.editor.feedback.snapMarkOn = true;
  f.editor.feedback.snapMark = {100, 0};
  // Sets one path with a cut-back point at x = 30 on the line, one pause point at the line's end,
  // and the circle marked bad.
  f.doc->pathCount = 1;
  f.doc->cutBackSlot = line;
  f.doc->cutBackX = 30;
  f.doc->pausePointCount = 1;
  f.doc->pausePointX[0] = 100;
  f.doc->pausePointY[0] = 0;
  f.doc->badElements = {circle};

  const Scene s = BuildScene(f.editor);
  // Primitives come out grouped by layer, in ascending order.
  EXPECT_TRUE(std::is_sorted(s.primitives.begin(), s.primitives.end(),
                             [](const ScenePrimitive& a, const ScenePrimitive& b) { return a.layer < b.layer; }));

  const auto legend = InLayer(s, SceneLayer::ContourLegend);
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0]->text, "上轮廓      绿色");
  EXPECT_EQ(legend[0]->pen.colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(legend[1]->text, "下轮廓(当前)白色");
  // The second legend row sits at y 90.
  EXPECT_EQ(legend[1]->y1, 90);

  const auto axes = InLayer(s, SceneLayer::Axes);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0]->pen.colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(axes[0]->y1, 350);  // the x axis across the window first
  EXPECT_EQ(axes[0]->y2, 350);

  const auto entities = InLayer(s, SceneLayer::Entities);
  ASSERT_EQ(entities.size(), 4u);  // line, two circles, the point's cross
  EXPECT_EQ(entities[0]->kind, PrimitiveKind::Line);
  EXPECT_EQ(entities[0]->pen, PenOf(kPenWhite));
  // A circle becomes an arc primitive with a full 360-degree sweep.
  EXPECT_EQ(entities[1]->kind, PrimitiveKind::Arc);
  EXPECT_DOUBLE_EQ(entities[1]->sweepDeg, 360.0);
  EXPECT_EQ(entities[3]->kind, PrimitiveKind::Marker);

  const auto candidates = InLayer(s, SceneLayer::Candidates);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0]->pen.colour, (Rgb{0, 255, 0}));

  const auto grips = InLayer(s, SceneLayer::Grips);
  ASSERT_EQ(grips.size(), 3u);  // start, end, middle of the line
  EXPECT_EQ(grips[0]->pen.colour, (Rgb{255, 0, 255}));
  // The line's middle grip, at (50, 0), is on pixel 550 and is drawn with radius 4.
  EXPECT_EQ(grips[2]->x1, 550);
  EXPECT_EQ(grips[2]->radius, 4);

  const auto selection = InLayer(s, SceneLayer::Selection);
  ASSERT_EQ(selection.size(), 1u);
  // The selected circle is drawn in red; being marked bad, it is drawn again in the check-error
  // layer.
  EXPECT_EQ(selection[0]->pen.colour, (Rgb{255, 0, 0}));

  const auto cutBack = InLayer(s, SceneLayer::CutBack);
  ASSERT_EQ(cutBack.size(), 1u);
  EXPECT_EQ(cutBack[0]->marker, MarkerShape::SquarePlus);
  EXPECT_EQ(cutBack[0]->pen.colour, (Rgb{255, 0, 0}));  // the pen still current

  const auto errors = InLayer(s, SceneLayer::CheckErrors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]->kind, PrimitiveKind::Arc);
  EXPECT_EQ(errors[0]->pen.colour, (Rgb{255, 0, 0}));

  const auto snap = InLayer(s, SceneLayer::SnapMark);
  ASSERT_EQ(snap.size(), 1u);
  // The snap mark at (100, 0) lands on pixel 600, with radius 10.
  EXPECT_EQ(snap[0]->radius, 10);
  EXPECT_EQ(snap[0]->x1, 600);

  const auto marks = InLayer(s, SceneLayer::Marks);
  ASSERT_EQ(marks.size(), 2u);  // the pause point's cross and circle
  EXPECT_EQ(marks[1]->radius, 3);
}

TEST(Scene, RubberBandsAreOverlaysAndEchoTheirReadOut) {
  EditorFixture f;
  f.editor.feedback.rubberLineOn = true;
  f.editor.feedback.rubberFrom = {0, 0};
  f.editor.feedback.rubberTo = {12.5, -3};
  f.editor.feedback.rubberCircleOn = true;
  f.editor.feedback.rubberCentre = {0, 0};
  f.editor.feedback.rubberRadius = 7.25;
  const Scene s = BuildScene(f.editor);
  const auto line = InLayer(s, SceneLayer::RubberLine);
  ASSERT_EQ(line.size(), 1u);
  // Rubber lines are flagged as overlays, and painting echoes the end point and the radius to
  // three decimals.
  EXPECT_TRUE(line[0]->overlay);
  EXPECT_TRUE(f.ui.SawEcho("12.500,-3.000"));
  EXPECT_TRUE(f.ui.SawEcho("7.250"));
}

TEST(Scene, CompactionBeforePaintAndLabelsBelowTheAxesSlots) {
  EditorFixture f;
  f.editor.view.labelsShown = 1;
  f.editor.view.axesShown = 1;
  // Builds the axis entities before the lines are added.
  RebuildAxes(f.editor);
  AddLine(*f.doc, 0, 0, 100, 0);
  AddLine(*f.doc, 0, 10, 100, 10);
  // Erasing slot 1 leaves a hole, which the paint closes before drawing, so slot 1 is filled again
  // and slot 2 is left free.
  EraseEntity(*f.doc, 1);
  const Scene s = BuildScene(f.editor);
  EXPECT_TRUE(f.doc->entities[1].Occupied());  // compacted
  EXPECT_FALSE(f.doc->entities[2].Occupied());
  std::vector<std::string> texts;
  for (const ScenePrimitive& p : s.primitives)
    if (p.kind == PrimitiveKind::Text && p.layer != SceneLayer::ContourLegend) texts.push_back(p.text);
  EXPECT_EQ(texts, std::vector<std::string>{"L2"});  // the axes get no label
}

TEST(Scene, ArcsSweepCounterClockwiseAsSeen) {
  EditorFixture f;
  AddArc(*f.doc, 0, 0, 50, 0, 50, 50, 0);  // counter-clockwise from 90 to 0 degrees: three quarters
  f.doc->entities[1].kind = EntityKind::ArcCw;  // clockwise from 90 to 0: one quarter
  const Scene s = BuildScene(f.editor);
  const auto e = InLayer(s, SceneLayer::Entities);
  ASSERT_GE(e.size(), 1u);
  // The quarter from 90 degrees clockwise to 0 is drawn counter-clockwise from 0 degrees with a
  // sweep of 90, and the 50 mm radius is 50 pixels at scale 1.
  EXPECT_DOUBLE_EQ(e[0]->startDeg, 0.0);
  EXPECT_DOUBLE_EQ(e[0]->sweepDeg, 90.0);
  EXPECT_EQ(e[0]->radius, 50);
}

// The square runs from 0 to the given size on both axes; an empty result means the segment misses
// it.
TEST(Clipping, SegmentsAreCutAtTheSquare) {
  // Both ends lie left of the square.
  EXPECT_FALSE(ClipToSquare({-5, 10}, {-1, 20}, 100));
  EXPECT_FALSE(ClipToSquare({-10, 5}, {5, -10}, 100));  // passes outside the corner
  const auto inside = ClipToSquare({10, 10}, {20, 30}, 100);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->second, (ScreenPoint{20, 30}));
  // A horizontal segment across the square is cut at its left and right edges.
  const auto cut = ClipToSquare({-100, 50}, {200, 50}, 100);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->first, (ScreenPoint{0, 50}));
  EXPECT_EQ(cut->second, (ScreenPoint{100, 50}));
}

}  // namespace
}  // namespace zantor
