// Window selection (dragged to the right: both ends inside) against crossing selection (dragged to
// the left: an end inside or an edge crossing), and how successive selections add up.
#include <gtest/gtest.h>

#include "geometry/entity_transforms.h"
#include "geometry/window_selection.h"
#include "geometry_test_support.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::Radians;

// The window spans (0, 0) to (10, 10) in every test.
constexpr Point kLowLeft{0, 0};
constexpr Point kHighRight{10, 10};

class WindowSelectionTest : public ::testing::Test, public test::DocFixture {
 protected:
  // Selects with a drag to the right (window mode) or to the left (crossing mode).
  std::vector<int32_t> Select(bool toTheRight) {
    doc->selectionList.clear();
    if (toTheRight) SelectInWindow(*doc, {kLowLeft.x, kHighRight.y}, {kHighRight.x, kLowLeft.y});
    else SelectInWindow(*doc, kHighRight, kLowLeft);
    return doc->selectionList;
  }
  // An arc on the circle (centre, r) from startDegrees to endDegrees, stored with the given kind.
  int32_t StoreArc(EntityKind kind, Point centre, double r, double startDegrees, double endDegrees) {
    const ElementRecord arc = test::ArcElement(kind, centre, r, startDegrees, endDegrees);
    const int32_t slot = AddArc(*doc, centre.x, centre.y, r, arc.geom[kXs], arc.geom[kYs], arc.geom[kXe], arc.geom[kYe]);
    doc->entities[slot].kind = kind;
    return slot;
  }
};

struct LineCase {
  const char* name;
  Point start, end;
  bool inWindowMode, inCrossingMode;
};

TEST_F(WindowSelectionTest, LinesByMode) {
  const LineCase cases[] = {
      {"both ends inside", {2, 2}, {8, 3}, true, true},
      {"one end outside", {5, 5}, {15, 5}, false, true},
      {"through left and right edges", {-5, 5}, {15, 5}, false, true},
      {"through bottom and top edges", {5, -5}, {5, 15}, false, true},
      {"cutting the top right corner", {7, 12}, {12, 7}, false, true},
      {"touching the top right corner", {8, 12}, {12, 8}, false, true},
      {"meets only the edges' extensions", {12, -5}, {12, 15}, false, false},
      {"end on the border is not inside", {0, 5}, {5, 5}, false, true},
      {"entirely outside", {20, 20}, {30, 30}, false, false},
  };
  for (const auto& c : cases) {
    ClearDocument(*doc);
    const int32_t slot = AddLine(*doc, c.start.x, c.start.y, c.end.x, c.end.y);
    EXPECT_EQ(Select(true).size(), c.inWindowMode ? 1u : 0u) << c.name;
    const std::vector<int32_t> crossing = Select(false);
    EXPECT_EQ(crossing.size(), c.inCrossingMode ? 1u : 0u) << c.name;
    if (!crossing.empty()) {
      EXPECT_EQ(crossing[0], slot) << c.name;
    }
  }
}

TEST_F(WindowSelectionTest, ArcBulgingThroughEachEdgeOnlyInCrossingMode) {
  // An arc of radius 4 centred 3 beyond an edge dips 1 mm into the window; both ends stay outside.
  // Rotating the case about the window's centre puts it at the right, top, left and bottom edges.
  const Point middle{5, 5};
  const char* edgeNames[] = {"right", "top", "left", "bottom"};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double turn = 90.0 * quarter;
    const Point centre = RotatePoint(middle, Radians(turn), {13, 5});
    for (EntityKind kind : {EntityKind::ArcCcw, EntityKind::ArcCw}) {
      ClearDocument(*doc);
      const bool ccw = kind == EntityKind::ArcCcw;
      // The near part: from 60 to 300 degrees counter-clockwise, through 180.
      StoreArc(kind, centre, 4, turn + (ccw ? 60 : 300), turn + (ccw ? 300 : 60));
      // The far part of the same circle never enters the window.
      StoreArc(kind, centre, 4, turn + (ccw ? 300 : 60), turn + (ccw ? 60 : 300));
      EXPECT_TRUE(Select(true).empty()) << edgeNames[quarter];
      EXPECT_EQ(Select(false), std::vector<int32_t>{1}) << edgeNames[quarter] << (ccw ? " ccw" : " cw");
    }
  }
}

TEST_F(WindowSelectionTest, WindowModeTestsOnlyTheEndPointsOfArcs) {
  StoreArc(EntityKind::ArcCcw, {5, 8}, 4, 210, 330);  // 1: ends inside, lowest point (5, 4) inside
  StoreArc(EntityKind::ArcCw, {5, 8}, 4, 210, 330);   // 2: same ends, over the top (5, 12) outside
  AddCircle(*doc, 10.5, 5, 2);                        // 3: start (8.5, 5) inside, most of it outside
  AddCircle(*doc, 5, 5, 5.5);                         // 4: start (-0.5, 5) outside
  EXPECT_EQ(Select(true), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(WindowSelectionTest, SuccessiveWindowsAddEntitiesAndReplacePoints) {
  AddLine(*doc, 1, 1, 2, 2);     // 1: in the first window
  AddLine(*doc, 21, 1, 22, 2);   // 2: in the second window
  AddPoint(*doc, 5, 5);          // row 0: in the first window
  AddPoint(*doc, 25, 5);         // row 1: in the second window
  AddPoint(*doc, 10, 5);         // row 2: on the first window's border

  SelectInWindow(*doc, {0, 0}, {10, 10});
  EXPECT_EQ(doc->selectionList, std::vector<int32_t>{1});
  EXPECT_EQ(doc->pointSelectionList, std::vector<int32_t>{0});

  SelectInWindow(*doc, {30, 10}, {0, 0});  // crossing, over both
  EXPECT_EQ(doc->selectionList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(doc->pointSelectionList, (std::vector<int32_t>{0, 1, 2}));

  SelectInWindow(*doc, {20, 0}, {30, 10});
  EXPECT_EQ(doc->selectionList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(doc->pointSelectionList, std::vector<int32_t>{1});
}

TEST_F(WindowSelectionTest, WorkingSlotsAreNeverSelectedNorTouched) {
  doc->entities[kSelectionWorkSlot] = {EntityKind::Line, LineElement({1, 1}, {2, 2}).geom};
  SelectInWindow(*doc, kHighRight, kLowLeft);
  EXPECT_TRUE(doc->selectionList.empty());
  EXPECT_EQ(doc->entities[kSelectionWorkSlot].kind, EntityKind::Line);
}

}  // namespace
}  // namespace zantor
