// Tracing, splitting, orienting and checking contours.
#include <gtest/gtest.h>

#include "cam/contour_check.h"
#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "cam_test_support.h"
#include "geometry/entity_measures.h"
#include "support/test_support.h"

namespace zantor {
namespace {

// Fixture giving each test the document as d, plus helpers that read a traced contour back as
// entity slots.
class ContourTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;

  // Maps each element code of the contour to its slot; at() throws when the contour index is past
  // the end.
  std::vector<int32_t> SlotsOf(size_t contour) {
    std::vector<int32_t> slots;
    for (int32_t code : d.contours.at(contour)) slots.push_back(SlotOfElementCode(d, code));
    return slots;
  }

  // Every element of the contour starts where the one before it ends.
  void ExpectHeadToTail(size_t contour, bool closed) {
    const auto slots = SlotsOf(contour);
    for (size_t k = 1; k < slots.size(); ++k)
      EXPECT_LT(Distance(d.entities[slots[k - 1]].End(), d.entities[slots[k]].Start()), 1e-9) << k;
    if (closed) {
      EXPECT_LT(Distance(d.entities[slots.back()].End(), d.entities[slots.front()].Start()), 1e-9);
    }
  }
};

TEST_F(ContourTest, EmptyDrawingHasNoContourAndNoMessage) {
  EXPECT_EQ(SplitShortContours(d), 0);
  EXPECT_TRUE(ui.messages.empty());
}

// The top and left sides are stored against the direction of travel, so OrientContours must
// reverse them before every element starts where the previous one ends.
TEST_F(ContourTest, RectangleStoredAnyWayRoundRunsHeadToTail) {
  AddLine(d, 0, 0, 10, 0);
  AddLine(d, 0, 10, 10, 10);
  AddLine(d, 10, 10, 10, 0);
  AddLine(d, 0, 0, 0, 10);
  ASSERT_EQ(SplitShortContours(d), 1);
  OrientContours(d);
  EXPECT_EQ(d.contours[0].size(), 4u);
  ExpectHeadToTail(0, true);
}

// An open 8-long line is cut into pieces of 2, 2 and 4; the lengths are sorted because their order
// in the contour is not fixed, and both open ends are listed as bad elements.
TEST_F(ContourTest, SingleLineIsSplitIntoQuarterQuarterHalfAndBothEndsAreListed) {
  AddLine(d, 0, 0, 8, 0);
  CheckContours(d);
  ASSERT_EQ(d.contours.size(), 1u);
  const auto slots = SlotsOf(0);
  ASSERT_EQ(slots.size(), 3u);
  std::vector<double> lengths;
  for (int32_t slot : slots) lengths.push_back(EntityLength(d, slot));
  std::sort(lengths.begin(), lengths.end());
  EXPECT_EQ(lengths, (std::vector<double>{2, 2, 4}));
  ExpectHeadToTail(0, false);
  EXPECT_EQ(d.badElements.size(), 2u);
  EXPECT_EQ(ui.messages.back().caption, "提示");
  EXPECT_EQ(ui.messages.back().text, "非闭合轮廓或存在多余的加工路径");
}

// One drawing for CheckContours with the number of contours it should trace and the number of
// elements it should list as bad.
struct CheckCase {
  const char* name;
  void (*draw)(Document&);
  size_t contours;
  size_t listed;
};

const CheckCase kCheckCases[] = {
    {"FullCircle", [](Document& d) { AddCircle(d, 0, 0, 5); }, 1, 0},
    {"TwoHalfCircles",
     [](Document& d) {
       test::StoreArc(d, EntityKind::ArcCcw, {0, 0}, 5, 0, 180);
       test::StoreArc(d, EntityKind::ArcCcw, {0, 0}, 5, 180, 360);
     },
     1, 0},
    {"Square", [](Document& d) { test::StoreSquare(d); }, 1, 0},
    // Three lines meeting at one point: each touches the other two there, yet it is a branch.
    {"ThreeLinesMeetingAtAPoint",
     [](Document& d) {
       AddLine(d, 0, 0, 10, 0);
       AddLine(d, 0, 0, 0, 10);
       AddLine(d, 0, 0, -7, -7);
     },
     1, 3},
    // Two squares sharing a corner: four ends meet there.
    {"SquaresSharingACorner",
     [](Document& d) {
       test::StoreSquare(d);
       test::StorePolyline(d, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, true);
     },
     2, 4},
};

TEST_F(ContourTest, CheckListsOpenEndsAndBranches) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.name);
    // Document and messages are reset per case, so exactly one message belongs to each check.
    ClearDocument(d);
    ui.messages.clear();
    c.draw(d);
    CheckContours(d);
    EXPECT_EQ(d.contours.size(), c.contours);
    EXPECT_EQ(d.badElements.size(), c.listed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.listed ? "非闭合轮廓或存在多余的加工路径" : "没有错误!");
    // Chains of more than two elements are also checked for closing; one circle or two half
    // circles are checked only between neighbours.
    if (c.listed == 0)
      for (size_t k = 0; k < d.contours.size(); ++k) ExpectHeadToTail(k, d.contours[k].size() > 2);
  }
}

TEST_F(ContourTest, TouchToleranceGrowsWithArcRadius) {
  struct Case {
    double radius;  // 0: a line
    double gap;     // |dx| + |dy| between the ends
    int32_t touch;
  };
  // Each pair brackets the limit in |dx| + |dy|: 0.001 for a line, 0.002 at radius 15000, 0.007 at
  // radius 65000.
  const Case cases[] = {{0, 0.0009, 1},     {0, 0.0011, -1},     {15000, 0.0019, 1},
                        {15000, 0.0021, -1}, {65000, 0.0069, 1}, {65000, 0.0071, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius + c.gap);
    ClearDocument(d);
    const int32_t a = AddLine(d, -10, 0, 0, 0);
    int32_t b = 0;
    if (c.radius == 0) {
      // Starting at (gap/2, gap/2) puts |dx| + |dy| from the first line's end (0, 0) at exactly
      // gap.
      b = AddLine(d, c.gap / 2, c.gap / 2, 10, 10);
    } else {
      // Centre (gap, radius) with radius radius gives a start point (gap, 0), gap away from (0, 0)
      // along x.
      b = AddArc(d, c.gap, c.radius, c.radius, c.gap, 0, c.gap + c.radius, c.radius);
    }
    ASSERT_GT(b, 0);
    EXPECT_EQ(EntitiesTouch(d, a, b), c.touch);
  }
  // Asking about slot 0 against slot 1 is expected to give -1.
  EXPECT_EQ(EntitiesTouch(d, 0, 1), -1);
}

TEST_F(ContourTest, ThousandOutlinesAreTooMany) {
  // 999 separate circles trace to 999 contours without a warning; with 1001 circles the result
  // stops at 1000 and one warning is shown.
  for (int32_t k = 0; k < 999; ++k) AddCircle(d, 10.0 * k, 0, 1);
  EXPECT_EQ(TraceContours(d), 999);
  EXPECT_TRUE(ui.messages.empty());
  AddCircle(d, -10, 0, 1);
  AddCircle(d, -20, 0, 1);
  EXPECT_EQ(TraceContours(d), 1000);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "轮廓太多!");
}

}  // namespace
}  // namespace zantor
