// Grip editing of the highlighted entity through the press handler: grab a grip, press the new point.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/mouse_input.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// Ten pixels per millimetre, so the grips of small shapes are far apart on screen.
struct GripFixture : test::EditorFixture {
  GripFixture() : EditorFixture(10.0) {}

  void Press(Point p) {
    OnLeftPress(editor, Pixel(p));
    OnLeftRelease(editor, Pixel(p));
  }
  // An idle press on the entity highlights it; the next press on a key point grabs that grip.
  void Grab(Point onEntity, Point grip) {
    Press(onEntity);
    ASSERT_EQ(editor.feedback.highlightOn, 1);
    Press(grip);
    ASSERT_EQ(editor.feedback.highlightOn, 2);
  }
};

TEST(GripEditing, LineStartGripMovesTheStartAndReversesTheLine) {
  GripFixture f;
  AddLine(*f.doc, 0, 0, 10, 0);
  f.Grab({3, 0}, {0, 0});
  EXPECT_EQ(f.editor.grip.gripState, kGripLineStart);
  EXPECT_EQ(f.LastPrompt(), "直线修改");
  f.Press({5, 5});
  const EntityRecord& e = f.doc->entities[1];
  EXPECT_EQ(e.Start(), (Point{10, 0}));
  EXPECT_EQ(e.End(), (Point{5, 5}));
  EXPECT_DOUBLE_EQ(e.geom[kA], 5.0);  // triple recomputed from the new ends
  EXPECT_DOUBLE_EQ(e.geom[kB], 5.0);
  EXPECT_EQ(f.editor.feedback.highlightOn, 1);
  EXPECT_EQ(f.editor.grip.gripState, kGripNone);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageLine);
  EXPECT_EQ(f.doc->history.historyNewest, 1);
}

TEST(GripEditing, QuadrantGripSetsTheCircleRadius) {
  GripFixture f;
  AddCircle(*f.doc, 0, 0, 5);
  f.Grab({0, -5}, {5, 0});
  EXPECT_EQ(f.editor.grip.gripState, kGripCircleRadius);
  EXPECT_TRUE(f.editor.feedback.rubberCircleOn);
  f.Press({0, 8});
  const EntityRecord& e = f.doc->entities[1];
  EXPECT_EQ(e.kind, EntityKind::ArcCcw);
  EXPECT_DOUBLE_EQ(e.Radius(), 8.0);
  EXPECT_EQ(e.Start(), (Point{-8, 0}));
  EXPECT_EQ(e.End(), (Point{-8, 0}));
  EXPECT_EQ(std::count(f.ui.prompts.begin(), f.ui.prompts.end(), "圆修改完成"), 1);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageCircle);
}

TEST(GripEditing, RadiusAtOrBelowTheMinimumIsRefused) {
  GripFixture f;
  f.doc->settings.minArcRadius = 0.5;
  AddCircle(*f.doc, 0, 0, 5);
  f.Grab({0, -5}, {5, 0});
  f.Press({0.5, 0});  // radius 0.5: not above the minimum
  const EntityRecord& circle = f.doc->entities[1];
  EXPECT_DOUBLE_EQ(circle.Radius(), 5.0);
  EXPECT_EQ(circle.Start(), (Point{-5, 0}));
  EXPECT_EQ(std::count(f.ui.prompts.begin(), f.ui.prompts.end(), "圆修改完成"), 0);
  EXPECT_EQ(f.editor.grip.gripState, kGripNone);

  GripFixture g;
  g.doc->settings.minArcRadius = 0.5;
  AddArc(*g.doc, 0, 0, 5, 5, 0, -5, 0);
  g.Grab({0, 5.2}, {0, 5});  // the middle of the sweep grabs the radius
  EXPECT_EQ(g.editor.grip.gripState, kGripArcRadius);
  g.Press({0, 0.4});
  EXPECT_DOUBLE_EQ(g.doc->entities[1].Radius(), 5.0);
}

TEST(GripEditing, ArcEndGripMovesTheEndAlongTheCircle) {
  GripFixture f;
  AddArc(*f.doc, 0, 0, 5, 5, 0, 0, 5);  // quarter arc
  f.Grab({3.5355, 3.5355}, {0, 5});
  EXPECT_EQ(f.editor.grip.gripState, kGripArcEnd);
  f.Press({-3, 0});
  const EntityRecord& e = f.doc->entities[1];
  EXPECT_EQ(e.kind, EntityKind::ArcCcw);
  EXPECT_NEAR(e.End().x, -5.0, 1e-12);
  EXPECT_NEAR(e.End().y, 0.0, 1e-12);
  EXPECT_NEAR(e.Start().x, 5.0, 1e-12);
  EXPECT_EQ(f.editor.panel.propertyPage, kPageArc);
}

TEST(GripEditing, PressWithoutSnapDoesNothingAndAnEndGripReversesTheLine) {
  GripFixture f;
  AddLine(*f.doc, 0, 0, 10, 0);
  f.Press({3, 0});
  f.Press({30, 30});  // nothing near: no snap
  EXPECT_EQ(f.editor.feedback.highlightOn, 1);
  f.Press({10, 0});  // grabs the end grip
  f.Press({10, 0});  // the end stays where it was, the line now runs from it
  EXPECT_EQ(f.doc->entities[1].Start(), (Point{10, 0}));
  EXPECT_EQ(f.doc->entities[1].End(), (Point{0, 0}));
  EXPECT_EQ(f.editor.feedback.highlightOn, 1);
}

}  // namespace
}  // namespace zantor
