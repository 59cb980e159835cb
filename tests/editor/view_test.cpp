// The view transform and the commands that change it.
#include <gtest/gtest.h>

#include "editor/mouse_input.h"
#include "editor/view_commands.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

using test::EditorFixture;

TEST(ViewTransform, TruncatesRoundsAndInverts) {
  ViewState v;
  v.viewScale = 2.0;
  v.viewOriginX = 100;
  v.viewOriginY = 50;
  v.viewCentreX = 1.0;
  // With scale 2, origin (100,50) and centre (1,0): x = 100 + 0.7·2 = 101.4 truncates to 101, and
  // y = 50 − 0.3·2 = 49.4 gives 49, because screen y grows downward.
  EXPECT_EQ(WorldToScreen(v, {1.7, 0.3}), (ScreenPoint{101, 49}));
  EXPECT_EQ(WorldToScreenRounded(v, {1.7, 0.3}), (ScreenPoint{101, 49}));
  // Rounding instead: 101.6 gives 102, and 50 + 0.6 = 50.6 gives 51.
  EXPECT_EQ(WorldToScreenRounded(v, {1.8, -0.3}), (ScreenPoint{102, 51}));
  EXPECT_EQ(WorldToScreen(v, {-60, 0}), (ScreenPoint{-22, 50}));  // toward zero
  // Inverse: x = 1 + 4/2 = 3 and y = 4/2 = 2; at a scale of 0.0009 no point comes back.
  EXPECT_EQ(ScreenToWorld(v, {104, 46}), (Point{3, 2}));
  v.viewScale = 0.0009;
  EXPECT_FALSE(ScreenToWorld(v, {0, 0}));
  v.viewScale = 1e12;
  EXPECT_EQ(WorldToScreen(v, {1e9, 0}).x, 1000000000);  // held far outside any screen
}

TEST(ViewCommands, ShowAllOfOnePointFramesATwoByTwoWindow) {
  EditorFixture f;
  AddPoint(*f.doc, 5, 7);
  ShowAll(f.editor);
  const ViewState& v = f.editor.view;
  // A lone point is widened to a window 2 wide centred on it, which gives scale 280 and origin x
  // 500.
  EXPECT_DOUBLE_EQ(v.viewExtent.Width(), 2.0);
  EXPECT_DOUBLE_EQ(v.viewCentreX, 5.0);
  EXPECT_DOUBLE_EQ(v.viewScale, 0.8 * 350);
  EXPECT_EQ(v.viewOriginX, 500);
}

TEST(ViewCommands, ShowAllWithTheAxesIncludesTheOrigin) {
  EditorFixture f;
  AddLine(*f.doc, 100, 100, 110, 105);
  ShowAll(f.editor);
  EXPECT_DOUBLE_EQ(f.editor.view.viewExtent.minX, 100.0);
  // With the axes shown, the origin joins the extent and the axis takes its slot.
  f.editor.view.axesShown = 1;
  ShowAll(f.editor);
  EXPECT_DOUBLE_EQ(f.editor.view.viewExtent.minX, 0.0);
  EXPECT_DOUBLE_EQ(f.editor.view.viewExtent.minY, 0.0);
  EXPECT_TRUE(f.doc->entities[kVerticalAxisSlot].Occupied());
}

TEST(ViewCommands, ShowAllOfAnEmptyDrawingAndOfArcs) {
  EditorFixture f;
  ShowAll(f.editor);
  EXPECT_DOUBLE_EQ(f.editor.view.viewExtent.minX, -10.0);
  AddArc(*f.doc, 0, 0, 10, 10, 0, -10, 0);  // upper half
  ShowAll(f.editor);
  // The arc's top is found by sampling, hence the loose tolerance, while its end points give minY
  // exactly.
  EXPECT_NEAR(f.editor.view.viewExtent.maxY, 10.0, 0.05);  // sampled
  EXPECT_NEAR(f.editor.view.viewExtent.minY, 0.0, 1e-9);
}

TEST(ViewCommands, FitClampsAndKeepsTheCentre) {
  EditorFixture f;
  f.editor.view.viewCentreX = 3;
  f.editor.view.viewExtent = {0, 0.1, 0, 0.1};  // a tiny drawing
  FitView(f.editor);
  // The tiny extent would call for a far larger scale; FitView stops at 1000 and keeps the centre.
  EXPECT_DOUBLE_EQ(f.editor.view.viewScale, 1000.0);
  EXPECT_DOUBLE_EQ(f.editor.view.viewCentreX, 3.0);
}

TEST(ViewCommands, WheelAndKeyZoom) {
  EditorFixture f;
  // A negative delta multiplies the scale by 1.2 and a positive one by 0.8, so the two do not
  // cancel.
  OnMouseWheel(f.editor, -120);
  EXPECT_DOUBLE_EQ(f.editor.view.viewScale, 1.2);
  OnMouseWheel(f.editor, 120);
  EXPECT_DOUBLE_EQ(f.editor.view.viewScale, 1.2 * 0.8);

  EditorFixture g;
  g.editor.view.lastMouseX = 700;
  g.editor.view.lastMouseY = 250;  // over the drawing point (200, 100)
  // The drawing point under the mouse stays put, and the extent shrinks by the same factor.
  ZoomAtMouse(g.editor, 1.2);
  EXPECT_DOUBLE_EQ(g.editor.view.viewScale, 1.2);
  const std::optional<Point> under = ScreenToWorld(g.editor.view, {700, 250});
  EXPECT_NEAR(under->x, 200.0, 1e-9);
  EXPECT_NEAR(under->y, 100.0, 1e-9);
  EXPECT_NEAR(g.editor.view.viewExtent.Width(), 40 / 1.2, 1e-12);
}

TEST(ViewCommands, DragZoomLeftByFortyPixelsHalvesTheScale) {
  EditorFixture f;
  f.editor.view.viewScale = 4.0;
  ToggleDragZoom(f.editor);
  OnLeftPress(f.editor, {600, 300});
  OnMouseMove(f.editor, {560, 300});
  EXPECT_NEAR(f.editor.view.viewScale, 2.0, 1e-12);
  const std::optional<Point> anchor = ScreenToWorld(f.editor.view, {600, 300});
  EXPECT_NEAR(anchor->x, 25.0, 1e-9);  // the point under the anchor stays
  // Moves are measured from the press: back at its column and 10 pixels down, the scale is 4·1.1,
  // not 2·1.1.
  OnMouseMove(f.editor, {600, 310});
  EXPECT_NEAR(f.editor.view.viewScale, 4.0 * 1.1, 1e-12);
  OnLeftPress(f.editor, {600, 310});
  EXPECT_EQ(f.editor.view.dragZoomMode, kModeArmed);
}

TEST(ViewCommands, WindowZoomFramesTheWindowAndStaysArmed) {
  EditorFixture f;
  f.editor.snap.snapOn = 0;
  ToggleWindowZoom(f.editor);
  EXPECT_EQ(f.editor.command.commandNumber, 52);
  EXPECT_EQ(f.ui.statusTexts[1], "  窗口局部放大");
  // With snapping off, the presses give raw positions: the first opens the selection box and the
  // second frames the window.
  OnLeftPress(f.editor, {500, 350});
  EXPECT_TRUE(f.editor.feedback.selectBoxOn);
  OnLeftPress(f.editor, {600, 300});
  EXPECT_EQ(f.editor.view.windowZoomMode, kModeArmed);
  EXPECT_DOUBLE_EQ(f.editor.view.viewCentreX, 50.0);
  EXPECT_DOUBLE_EQ(f.editor.view.viewScale, 0.8 * 10.0);
  ToggleDragZoom(f.editor);  // switching another mode on ends this one
  EXPECT_EQ(f.editor.view.windowZoomMode, kModeOff);
}

TEST(ViewCommands, AxesSpanTheWindowAndFollowThePan) {
  EditorFixture f;
  ToggleAxes(f.editor);
  EXPECT_EQ(f.ui.statusTexts[3], "坐标轴");
  const EntityRecord& x = f.doc->entities[kHorizontalAxisSlot];
  EXPECT_DOUBLE_EQ(x.geom[kXs], -500.0);
  EXPECT_DOUBLE_EQ(x.geom[kXe], 500.0);
  TogglePan(f.editor);
  OnLeftPress(f.editor, {500, 350});
  OnMouseMove(f.editor, {510, 350});
  // Panning 10 pixels right at scale 1 moves the centre to -10, and the axis is rebuilt to span
  // the moved window.
  EXPECT_DOUBLE_EQ(f.editor.view.viewCentreX, -10.0);
  EXPECT_DOUBLE_EQ(x.geom[kXs], -510.0);
  ToggleAxes(f.editor);
  EXPECT_FALSE(x.Occupied());
}

}  // namespace
}  // namespace zantor
