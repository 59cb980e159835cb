// Picking and snapping at their pixel thresholds, the order of snap candidates, and window selection
// by the direction of an idle drag.
#include <gtest/gtest.h>

#include "editor/mouse_input.h"
#include "editor/picking.h"
#include "editor/snapping.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

using test::EditorFixture;

// A line from (0, 0) to (100, 0) lies on pixel row 350 from x 500 to 600.
struct PickCase {
  const char* name;
  Point at;
  int32_t expected;
};

// At scale 1 a millimetre is one pixel, so each offset is a pixel distance from the line on row
// 350; the limit lies between 4.9 and 5.
TEST(Picking, LineWithinFourPixelsIsPickedFiveIsNot) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);
  // Past an end, the cases expect the overshoot along the line and the offset across it to add up:
  // 2 + 2 = 4 picks, while 3 + 2 = 5 misses.
  const PickCase cases[] = {
      {"4 below", {50, -4}, 1},          {"5 below", {50, -5}, -1},
      {"past the end by 4", {104, 0}, 1}, {"past the end by 5", {105, 0}, -1},
      {"beyond the end 2 + 2", {102, 2}, 1}, {"beyond the end 3 + 2", {103, 2}, -1},
      {"fraction under 5", {50, 4.9}, 1},
  };
  // The name is printed with a failure so that the loop shows which case broke.
  for (const PickCase& c : cases) EXPECT_EQ(PickEntity(f.editor, c.at), c.expected) << c.name;
  // The last case was a hit, so the command state still holds slot 1.
  EXPECT_EQ(f.editor.command.pickedSlot, 1);
}

TEST(Picking, ArcOnlyWhereTheAngleLiesOnTheArc) {
  EditorFixture f;
  AddArc(*f.doc, 0, 0, 50, 50, 0, 0, 50);  // quarter from 0 to 90 degrees
  // (0, 53) lies 3 pixels outside the radius at 90 degrees, which is the arc's end; (35.36, 35.36)
  // sits on the radius at 45 degrees.
  EXPECT_EQ(PickEntity(f.editor, {0, 53}), 1);
  EXPECT_EQ(PickEntity(f.editor, {35.36, 35.36}), 1);
  EXPECT_EQ(PickEntity(f.editor, {-50, 0}), -1);  // on the circle, off the arc
  // Six pixels outside the radius exceeds the limit, even at an angle the arc covers.
  EXPECT_EQ(PickEntity(f.editor, {0, 56}), -1);
}

TEST(Picking, NearerSampleWinsAndTiesKeepTheLowerSlot) {
  EditorFixture f;
  AddLine(*f.doc, -50, 3, 50, 3);  // slot 1, 3 pixels above the press
  AddLine(*f.doc, -50, -1, 50, -1);  // slot 2, 1 pixel below
  // Slot 2 is 1 pixel away and slot 1 is 3 away, so distance decides over slot order.
  EXPECT_EQ(PickEntity(f.editor, {0, 0}), 2);
  EditorFixture g;
  AddLine(*g.doc, -50, 2, 50, 2);
  AddLine(*g.doc, -50, -2, 50, -2);
  // Both lines lie 2 pixels away, and the tie resolves to slot 1.
  EXPECT_EQ(PickEntity(g.editor, {0, 0}), 1);
}

TEST(Snapping, PressSnapsWithinNinePixelsNotTen) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);
  // The end (100, 0) is 9 pixels left of the press, so the end comes back and its mark is shown.
  const Point q9 = SnapClick(f.editor, {609, 350}, {109, 0});
  EXPECT_TRUE(f.editor.feedback.snapMarkOn);
  EXPECT_EQ(q9, (Point{100, 0}));
  EXPECT_EQ(f.editor.snap.snapKind, kSnapEnd);
  // At 10 pixels nothing snaps, and the press's own drawing point comes back unchanged.
  const Point q10 = SnapClick(f.editor, {610, 350}, {110, 0});
  EXPECT_FALSE(f.editor.feedback.snapMarkOn);
  EXPECT_EQ(q10, (Point{110, 0}));
  SnapClick(f.editor, {553, 356}, {53, -6});  // 3 + 6 from the midpoint
  // The press is 3 pixels across and 6 down from the midpoint, 9 in all, so offsets count as a sum
  // here too and the middle is offered.
  EXPECT_EQ(f.editor.feedback.snapMark, (Point{50, 0}));
  EXPECT_EQ(f.editor.snap.snapKind, kSnapMiddleOrCentre);
}

TEST(Snapping, HoverMarksWithinFourPixelsOnly) {
  EditorFixture f;
  AddLine(*f.doc, 20, 0, 100, 0);
  // Hover uses a tighter limit than a press: 4 pixels past the end marks it, while 5 clears both
  // the mark and the stored hover position.
  EXPECT_EQ(SnapHover(f.editor, {604, 350}, {104, 0}), (Point{100, 0}));
  EXPECT_TRUE(f.editor.snap.hoverMarkDrawn);
  SnapHover(f.editor, {605, 350}, {105, 0});
  EXPECT_FALSE(f.editor.feedback.snapMarkOn);
  EXPECT_EQ(f.editor.snap.hoverMark.x, kNoMark);
  // Hover leaves the kind of the last press alone and offers the drawing origin.
  f.editor.snap.snapKind = kSnapQuadrant;
  // (3, -1) is 3 + 1 = 4 pixels from the drawing origin, just inside the hover limit.
  EXPECT_EQ(SnapHover(f.editor, {503, 351}, {3, -1}), (Point{0, 0}));
  EXPECT_EQ(f.editor.snap.snapKind, kSnapQuadrant);
}

TEST(Snapping, LargeDrawingsOfferEndPointsOnly) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);
  AddCircle(*f.doc, 300, 0, 20);
  // Fills slots 3 to 3000 with short lines far from every press, so the drawing holds 3000
  // occupied slots.
  for (int i = 3; i <= 3000; ++i) AddLine(*f.doc, 1000 + i, 1000, 1000 + i, 1001);
  ASSERT_TRUE(f.doc->entities[3000].Occupied());
  SnapClick(f.editor, {550, 350}, {50, 0});
  EXPECT_FALSE(f.editor.feedback.snapMarkOn);  // no midpoint
  SnapHover(f.editor, {800, 350}, {300, 0});
  EXPECT_FALSE(f.editor.feedback.snapMarkOn);  // no centre
  // The end (100, 0) is 5 pixels away, inside the press limit, so end points still snap in a
  // drawing this large.
  SnapClick(f.editor, {605, 350}, {105, 0});
  EXPECT_EQ(f.editor.feedback.snapMark, (Point{100, 0}));
}

TEST(Snapping, NumberedPointWinsOverACloserEndPoint) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);
  AddPoint(*f.doc, 0, 8);
  // The press is 1 pixel from the line's start and 7 from the numbered point, and the numbered
  // point is still chosen.
  EXPECT_EQ(SnapClick(f.editor, {500, 349}, {0, 1}), (Point{0, 8}));
  EXPECT_EQ(f.editor.snap.snapKind, kSnapNumberedPoint);
}

TEST(Snapping, HighlightedEntityKeepsItsOwnEndPoint) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);    // ends at the corner (kind 3)
  AddLine(*f.doc, 100, 0, 100, 80); // starts there (kind 2)
  // Both lines have a key point at (100, 0), 3 pixels away; with no highlight, the first line's
  // end is reported.
  SnapClick(f.editor, {602, 351}, {102, -1});
  EXPECT_EQ(f.editor.snap.snapKind, kSnapEnd);
  f.editor.feedback.highlightOn = 1;
  f.editor.feedback.highlightSlot = 2;
  // Highlighting slot 2 makes its start win at the same spot.
  SnapClick(f.editor, {602, 351}, {102, -1});
  EXPECT_EQ(f.editor.snap.snapKind, kSnapStart);
}

TEST(Snapping, CircleQuadrantsAndArcPoints) {
  EditorFixture f;
  AddCircle(*f.doc, 0, 0, 50);
  // The press is 3 pixels below the top quadrant point (0, 50).
  SnapClick(f.editor, {500, 303}, {0, 47});
  EXPECT_EQ(f.editor.feedback.snapMark, (Point{0, 50}));
  EXPECT_EQ(f.editor.snap.snapKind, kSnapQuadrant);
  EditorFixture g;
  AddArc(*g.doc, 0, 0, 50, 50, 0, -50, 0);  // upper half
  // The top of the half arc is its middle, so a press there reports the arc's middle rather than a
  // quadrant.
  SnapClick(g.editor, {500, 302}, {0, 48});
  EXPECT_EQ(g.editor.snap.snapKind, kSnapArcMiddle);
  EXPECT_NEAR(g.editor.feedback.snapMark.y, 50, 1e-9);
  SnapHover(g.editor, {500, 302}, {0, 48});  // hover offers the quadrant point the arc passes
  EXPECT_NEAR(g.editor.feedback.snapMark.y, 50, 1e-9);
  // (0, -50) is a quadrant of the circle but not on the upper half arc, so nothing is offered.
  SnapHover(g.editor, {500, 398}, {0, -48});
  EXPECT_FALSE(g.editor.feedback.snapMarkOn);
}

TEST(Snapping, ToggleRemovesTheMarksAtOnce) {
  EditorFixture f;
  AddLine(*f.doc, 0, 0, 100, 0);
  // Draws a hover mark 1 pixel from the end, so the toggle has marks to clear.
  SnapHover(f.editor, {601, 350}, {101, 0});
  ToggleSnap(f.editor);
  EXPECT_EQ(f.editor.snap.snapOn, 0);
  EXPECT_FALSE(f.editor.feedback.snapMarkOn);
  EXPECT_FALSE(f.editor.snap.hoverMarkDrawn);
  EXPECT_EQ(f.ui.statusTexts[4], "     ");  // the drawing page writes the pane last
}

// Line 1 lies inside the window from (-20, -20) to (120, 20); line 2 crosses its right edge.
struct DragCase {
  const char* name;
  Point from, to;
  // The slots expected in selectionList, in order.
  std::vector<int32_t> selected;
};

// At scale 2 a millimetre is two pixels; the short case moves half a millimetre each way, which is
// one pixel.
TEST(WindowSelection, DragDirectionChoosesWindowOrCrossing) {
  const DragCase cases[] = {
      {"to the right: window", {-20, -20}, {120, 20}, {1}},
      {"to the left: crossing", {120, 20}, {-20, -20}, {1, 2}},
      {"shorter than 1 mm: nothing", {-20, -20}, {-19.5, -19.5}, {}},
  };
  for (const DragCase& c : cases) {
    EditorFixture f(2.0);
    // Snapping is off, so the press and the release use the pointed drawing points unchanged.
    f.editor.snap.snapOn = 0;
    AddLine(*f.doc, 0, 0, 100, 0);
    AddLine(*f.doc, 100, 10, 150, 10);
    // A press on empty space arms the drag selection.
    OnLeftPress(f.editor, f.Pixel(c.from));
    EXPECT_EQ(f.editor.command.dragSelectArmed, 1) << c.name;
    // Moves to the far corner before releasing there, as a real drag does; the release applies the
    // selection and disarms it.
    OnMouseMove(f.editor, f.Pixel(c.to));
    OnLeftRelease(f.editor, f.Pixel(c.to));
    EXPECT_EQ(f.doc->selectionList, c.selected) << c.name;
    EXPECT_EQ(f.editor.command.dragSelectArmed, 0);
    EXPECT_FALSE(f.editor.feedback.selectBoxOn);
  }
}

}  // namespace
}  // namespace zantor
