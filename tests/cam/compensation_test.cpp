// Joining offset neighbours: connection arcs about the outline's corner, collapsed arcs, and the joint
// rule of whole-contour offsets on a D shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cam/compensation.h"
#include "cam/generate_path.h"
#include "cam_test_support.h"
#include "geometry/entity_measures.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::AtAngle;

class CompensationTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;

  static OutlineElement Arc(EntityKind kind, Point centre, double r, double from, double to, double offset) {
    const Point s = AtAngle(centre, r, from), e = AtAngle(centre, r, to);
    return {{kind, {centre.x, centre.y, r, s.x, s.y, e.x, e.y}}, 0, offset};
  }
  static OutlineElement Line(Point from, Point to, double offset) { return {LineElement(from, to), 0, offset}; }
};

// Two clockwise arcs of radius 1 whose centres are 1.9 apart meet at a convex corner E; offset 0.1 to
// the right (towards their centres) the circles no longer meet. Joined by lines, the connection runs
// along the tangents of the arc about the corner (no line turning more than a quarter turn), so that
// it keeps the offset from the corner as the arc does; a chord would cut into the corner.
TEST_F(CompensationTest, ConvexCornerOfArcsGetsAConnectionArcAboutTheCorner) {
  const double cornerDegrees = std::acos(0.95) * 180 / std::numbers::pi;
  const Point corner = AtAngle({0, 0}, 1, cornerDegrees);
  const std::vector<OutlineElement> outline = {Arc(EntityKind::ArcCw, {0, 0}, 1, 90, cornerDegrees, 0.1),
                                               Arc(EntityKind::ArcCw, {1.9, 0}, 1, 180 - cornerDegrees, 90, 0.1)};
  for (int32_t joinByLine : {0, 1}) {
    SCOPED_TRACE(joinByLine);
    d.settings.joinByLine = joinByLine;
    const auto path = CompensateOutline(d, outline, false, JoinRule::Generation);
    const size_t links = joinByLine ? 3 : 1;  // the turn of 143.6 degrees in two tangent pieces
    ASSERT_EQ(path.size(), 2 + links);
    ASSERT_EQ(d.connections.size(), links);
    const ElementRecord& link = path[1].element;
    for (size_t k = 1; k <= links; ++k) {
      EXPECT_EQ(path[k].slot, 0);
      EXPECT_DOUBLE_EQ(path[k].clearance, 0.1);
      test::ExpectNear(path[k].element.Start(), path[k - 1].element.End());
    }
    test::ExpectNear(path[links].element.End(), path[links + 1].element.Start());
    test::ExpectNear(link.Start(), AtAngle({0, 0}, 0.9, cornerDegrees));
    test::ExpectNear(path[links].element.End(), AtAngle({1.9, 0}, 0.9, 180 - cornerDegrees));
    if (joinByLine) {
      for (size_t k = 1; k <= links; ++k) {
        const ElementRecord& line = path[k].element;
        EXPECT_EQ(line.kind, EntityKind::Line);
        const Point along = line.End() - line.Start();
        const double t = std::clamp(Dot(corner - line.Start(), along) / Dot(along, along), 0.0, 1.0);
        EXPECT_NEAR(Distance(corner, line.Start() + t * along), 0.1, 1e-12) << "touches the arc about the corner";
      }
      continue;
    }
    EXPECT_EQ(link.kind, EntityKind::ArcCcw);
    test::ExpectNear(link.Centre(), corner);
    EXPECT_DOUBLE_EQ(link.Radius(), 0.1);
    EXPECT_NEAR(Distance(link.Start(), corner), 0.1, 1e-12);  // a true arc: both ends on its circle
    EXPECT_NEAR(Distance(link.End(), corner), 0.1, 1e-12);
    EXPECT_NEAR(ArcSweep(link), std::numbers::pi - 2 * std::acos(0.95), 1e-9);  // the turn at the corner
  }
}

// A clockwise fillet of radius 0.05 offset 0.1 towards its centre collapses: it is dropped and the two
// lines meet at their crossing.
TEST_F(CompensationTest, CollapsedArcIsRemovedAndItsNeighboursJoined) {
  const std::vector<OutlineElement> outline = {Line({0, 0}, {10, 0}, 0.1),
                                               Arc(EntityKind::ArcCw, {10, -0.05}, 0.05, 90, 0, 0.1),
                                               Line({10.05, -0.05}, {10.05, -10}, 0.1),
                                               Arc(EntityKind::ArcCw, {10, -10}, 0.05, 0, -90, 0.1)};
  const auto path = CompensateOutline(d, outline, false, JoinRule::Generation);
  ASSERT_EQ(path.size(), 2u);
  test::ExpectNear(path[0].element.Start(), {0, -0.1});
  test::ExpectNear(path[0].element.End(), {9.95, -0.1});
  test::ExpectNear(path[1].element.Start(), {9.95, -0.1});
  test::ExpectNear(path[1].element.End(), {9.95, -10});
  ASSERT_EQ(ui.messages.size(), 1u);  // once for both arcs
  EXPECT_EQ(ui.messages[0].text, "无法加工!");
  EXPECT_TRUE(d.arcTooSmallShown);
}

TEST_F(CompensationTest, NothingLeftWhenEveryArcCollapses) {
  const auto path = CompensateOutline(d, {Arc(EntityKind::ArcCw, {0, 0}, 0.1, 180, 180, 0.1)}, true,
                                      JoinRule::Generation);
  EXPECT_TRUE(path.empty());
  EXPECT_TRUE(ui.SawMessage("无法加工!"));
}

// A D shape, turned head to tail into a line running up and a clockwise half circle back down, offset
// 0.1 to the right (inwards): each joint is the crossing nearer the end of the element before it, so the
// arc stays a half circle instead of sweeping round the whole circle.
TEST_F(CompensationTest, WholeContourJoinsLineAndArcNearTheFirstElementsEnd) {
  AddLine(d, 0, 5, 0, -5);
  test::StoreArc(d, EntityKind::ArcCcw, {0, 0}, 5, -90, 90);
  d.contours = {{ElementCode(d, 1), ElementCode(d, 2)}};
  d.currentOffsetSide = 1;
  ASSERT_EQ(OffsetWholeContour(d, 0, 100), 1);
  const auto work = test::WorkList(d);
  ASSERT_EQ(work.size(), 2u);
  const double y = std::sqrt(4.9 * 4.9 - 0.01);
  test::ExpectNear(work[0].Start(), {0.1, -y});
  test::ExpectNear(work[0].End(), {0.1, y});
  EXPECT_EQ(work[1].kind, EntityKind::ArcCw);
  test::ExpectNear(work[1].Start(), {0.1, y});
  test::ExpectNear(work[1].End(), {0.1, -y});
  EXPECT_LT(ArcSweep(work[1]), std::numbers::pi);
  EXPECT_EQ(OffsetWholeContour(d, 1, 100), -1);
}

}  // namespace
}  // namespace zantor
