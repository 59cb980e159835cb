// The property panel's pages: values shown and what typing over them changes.
#include <gtest/gtest.h>

#include "editor/property_panel.h"
#include "editor/snapping.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

struct PanelFixture : test::EditorFixture {
  // Highlights the slot and shows the page for it, returning the slot so the call can wrap an Add
  // call.
  int32_t Show(int32_t slot, int32_t page) {
    editor.feedback.highlightOn = 1;
    editor.feedback.highlightSlot = slot;
    ShowProperties(editor, page, slot);
    return slot;
  }
  // at() throws when the page has fewer rows than asked for.
  const std::string& Value(int32_t row) const { return editor.panel.rows.at(row).value; }
};

TEST(PropertyPanel, LineRowsAndEdits) {
  PanelFixture f;
  const int32_t slot = f.Show(AddLine(*f.doc, 0, 0, 3, 4), kPageLine);
  ASSERT_EQ(f.editor.panel.rows.size(), 17u);
  EXPECT_EQ(f.editor.panel.rows[13].label, "长   度");
  EXPECT_EQ(f.Value(1), "直线");
  EXPECT_EQ(f.Value(2), "L1 ");
  // Value texts keep four decimals and a trailing space; 53.1301 is atan2(4, 3) in degrees.
  EXPECT_EQ(f.Value(13), "5.0000 ");
  EXPECT_EQ(f.Value(14), "53.1301 ");
  // A new length keeps the start and the direction: (3, 4) scaled by 20 / 5 gives the end (12,
  // 16).
  ApplyPropertyEdit(f.editor, 13, "20");
  EXPECT_NEAR(f.doc->entities[slot].End().x, 12.0, 1e-12);
  EXPECT_NEAR(f.doc->entities[slot].End().y, 16.0, 1e-12);
  EXPECT_EQ(f.Value(13), "20.0000 ");
  EXPECT_NEAR(f.doc->entities[slot].geom[kA], 16.0, 1e-12);  // triple recomputed
  ApplyPropertyEdit(f.editor, 11, "100");  // the middle moves sideways to x = 100
  // The middle was (6, 8), so both ends shift by 94 in x.
  EXPECT_NEAR(f.doc->entities[slot].Start().x, 94.0, 1e-12);
  EXPECT_EQ(f.doc->history.historyNewest, 0);  // no snapshot

  PanelFixture g;
  const int32_t s2 = g.Show(AddLine(*g.doc, 0, 0, 10, 0), kPageLine);
  // The angle turns the line about its start: a length of 10 at 90 degrees ends at (0, 10).
  ApplyPropertyEdit(g.editor, 14, "90");
  EXPECT_NEAR(g.doc->entities[s2].End().x, 0.0, 1e-12);
  EXPECT_NEAR(g.doc->entities[s2].End().y, 10.0, 1e-12);
  ApplyPropertyEdit(g.editor, 7, "inf");  // refused
  EXPECT_EQ(g.doc->entities[s2].Start(), (Point{0, 0}));
  ApplyPropertyEdit(g.editor, 7, "abc");  // no number reads as 0
  EXPECT_EQ(g.doc->entities[s2].Start(), (Point{0, 0}));
  // Leading blanks are skipped, and text after the number is ignored.
  ApplyPropertyEdit(g.editor, 7, " 2.5mm");
  EXPECT_EQ(g.doc->entities[s2].Start(), (Point{2.5, 0}));
}

TEST(PropertyPanel, CircleDiameterSetsTheRadiusAndTheBreakPoint) {
  PanelFixture f;
  const int32_t slot = f.Show(AddCircle(*f.doc, 1, 2, 3), kPageCircle);
  EXPECT_EQ(f.Value(2), "C1 ");
  // The read-only row shows the break point's x: centre 1 minus radius 3.
  EXPECT_EQ(f.Value(9), "-2.0000 ");
  EXPECT_TRUE(f.editor.panel.rows[9].readOnly);
  // A negative diameter still gives radius 5, and the break point moves to centre x minus 5, which
  // is (-4, 2).
  ApplyPropertyEdit(f.editor, 12, "-10");
  EXPECT_DOUBLE_EQ(f.doc->entities[slot].Radius(), 5.0);
  EXPECT_EQ(f.doc->entities[slot].Start(), (Point{-4, 2}));
  EXPECT_EQ(f.doc->entities[slot].End(), (Point{-4, 2}));
}

TEST(PropertyPanel, ClockwiseArcIsShownAndStoredCounterClockwise) {
  PanelFixture f;
  const int32_t slot = AddArc(*f.doc, 0, 0, 10, 10, 0, 0, 10);
  f.doc->entities[slot].kind = EntityKind::ArcCw;  // runs from (10, 0) clockwise to (0, 10)
  f.Show(slot, kPageArc);
  // The ends are shown swapped, so the arc reads counter-clockwise from (0, 10) to (10, 0).
  EXPECT_EQ(f.Value(10), "0.0000 ");
  EXPECT_EQ(f.Value(11), "10.0000 ");
  EXPECT_EQ(f.Value(14), "90.0000 ");
  EXPECT_EQ(f.Value(15), "360.0000 ");  // the end angle is reduced only above a full turn
  // The sweep is 360 minus 90, which is 270.
  EXPECT_EQ(f.Value(16), "270.0000 ");
  // Row 9 is the radius; the edit stores the arc as counter-clockwise, with its ends on radius 20.
  ApplyPropertyEdit(f.editor, 9, "20");
  const EntityRecord& e = f.doc->entities[slot];
  EXPECT_EQ(e.kind, EntityKind::ArcCcw);
  EXPECT_NEAR(e.Start().y, 20.0, 1e-12);
  EXPECT_NEAR(e.End().x, 20.0, 1e-12);
}

TEST(PropertyPanel, DrawingPageSwitchesMirrorTheStatusBar) {
  PanelFixture f;
  AddLine(*f.doc, 0, 0, 3, 4);
  ShowProperties(f.editor, kPageDrawing);
  EXPECT_EQ(f.Value(1), "1 ");
  // Rows 12 and 10 show snapping on and axes off, and the status panes mirror them.
  EXPECT_EQ(f.Value(12), "是");
  EXPECT_EQ(f.Value(10), "否");
  EXPECT_EQ(f.ui.statusTexts[4], " 捕捉");
  EXPECT_EQ(f.ui.statusTexts[3], "     ");
  f.editor.feedback.snapMarkOn = true;
  ApplyPropertyChoice(f.editor, 12, 1);  // "否"
  EXPECT_EQ(f.editor.snap.snapOn, 0);
  EXPECT_TRUE(f.editor.feedback.snapMarkOn);  // unlike the snap command, the marks stay
  EXPECT_EQ(f.ui.statusTexts[4], "    ");
  // Choosing option 0 for the axes shows them and fills the horizontal axis slot.
  ApplyPropertyChoice(f.editor, 10, 0);
  EXPECT_EQ(f.editor.view.axesShown, 1);
  EXPECT_TRUE(f.doc->entities[kHorizontalAxisSlot].Occupied());
  ApplyPropertyChoice(f.editor, 10, 7);  // no such option
  // The out-of-range choice leaves the axes shown.
  EXPECT_EQ(f.Value(10), "是");
}

TEST(PropertyPanel, PolygonParameters) {
  PanelFixture f;
  ShowProperties(f.editor, kPagePolygon);
  ASSERT_EQ(f.editor.panel.rows.size(), 9u);
  // The edit 8.9 is stored as 8 sides.
  ApplyPropertyEdit(f.editor, 7, "8.9");
  ApplyPropertyChoice(f.editor, 6, 2);
  ApplyPropertyEdit(f.editor, 8, "15");
  EXPECT_EQ(f.editor.construction.polygonSides, 8);
  EXPECT_EQ(f.editor.construction.polygonMode, 2);
  EXPECT_EQ(f.Value(6), "底边定位");
  ShowProperties(f.editor, kPageRectangle);
  // The value typed on the polygon page reappears in row 6 of the rectangle page.
  EXPECT_EQ(f.Value(6), "15.0000 ");
  EXPECT_EQ(f.editor.panel.rows[2].label, "图形颜色");
}

}  // namespace
}  // namespace zantor
