// Taper contours and the upper path beside the lower one: the whole and per-element tapers of every
// type, the refusals that leave the document as it was, and paths of single and multi-pass plans whose
// upper and lower elements pair one for one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "cam/correspondence.h"
#include "cam/inactive_path.h"
#include "cam/taper_contour.h"
#include "cam/upper_lower.h"
#include "cam/work_table.h"
#include "cam_test_support.h"
#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/primitives.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::ExpectedLine;

// d aliases the fixture's document, and command is the path-definition state that DefinePath uses
// for each path.
class TaperTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;
  PathDefinition command;

  /// The 10 x 10 square cut in at the origin, run counter-clockwise (towards (10, 0)) or clockwise.
  void SquarePath(bool counterClockwise, int32_t side = 1) {
    test::StoreSquare(d);
    // Row 0 threads at (-3, -3) and cuts in at the origin with 100 um compensation, on side 1
    // unless a side is given.
    ASSERT_EQ(test::DefinePath(d, command, {-3, -3}, {0, 0}, counterClockwise ? Point{10, 0} : Point{0, 10}, 100, side),
              0);
  }
  // The taper type is stored as its integer value in wholeTaperType.
  void WholeTaper(double deg, TaperType type) {
    d.wholeTaperOn = 1;
    d.wholeTaperDeg = deg;
    d.wholeTaperType = static_cast<int32_t>(type);
  }
  /// The inactive elements in slot order.
  std::vector<ElementRecord> Upper() const {
    // Slot 0 and all empty slots are skipped, so list positions match slot numbers only when slots
    // 1 onwards are filled without gaps.
    std::vector<ElementRecord> list;
    for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot)
      if (d.inactive[slot].kind != EntityKind::Empty) list.push_back(d.inactive[slot]);
    return list;
  }
};

// Expected upper contour for the counter-clockwise square with a 45 degree taper on a 1 mm part.
// tan 45 times 1 gives a 1 mm move to the right of the run, which is outwards.
const std::vector<ExpectedLine> kSquareGrownByOne = {
    {{-1, -1}, {11, -1}}, {{11, -1}, {11, 11}}, {{11, 11}, {-1, 11}}, {{-1, 11}, {-1, -1}}};

TEST_F(TaperTest, WholeNormalTaperOffsetsToTheRightOfTheCuttingDirection) {
  SquarePath(true);
  WholeTaper(45, TaperType::Normal);
  // Generation records the height as workpieceHeight and one inactive contour, and shows no
  // message.
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  test::ExpectLines(Upper(), kSquareGrownByOne);
  EXPECT_EQ(d.workpieceHeight, 1.0);
  EXPECT_EQ(d.inactiveContours.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

// A clockwise run puts the right-hand side inside, so the upper square is 1 mm smaller. Each upper
// slot keeps the lower slot's counter-clockwise order and takes the label of the lower slot with
// the same number.
TEST_F(TaperTest, ClockwiseRunShrinksAndSlotsKeepTheirStoredDirection) {
  SquarePath(false);
  WholeTaper(45, TaperType::Normal);
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  // Stored as the lower square is stored (counter-clockwise), 1 inside.
  test::ExpectLines(Upper(), {{{1, 1}, {9, 1}}, {{9, 1}, {9, 9}}, {{9, 9}, {1, 9}}, {{1, 9}, {1, 1}}});
  for (int32_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(d.inactiveLabel[slot], d.entities[slot].label);
}

TEST_F(TaperTest, AnglesAreDegrees) {
  SquarePath(true);
  WholeTaper(3, TaperType::Normal);
  ASSERT_TRUE(GenerateTaperContour(d, 40.0));
  const double D = std::tan(3 * std::numbers::pi / 180) * 40;  // 2.096 mm outwards
  // The first upper element starts D outwards in both x and y from the corner (0, 0).
  test::ExpectNear(Upper()[0].Start(), {-D, -D}, 1e-9);
}

// A 0 degree taper copies the lower exactly. AlongX and AlongY move every end point by tan(angle)
// times the height on that axis only, so -45 along Y on a 1 mm part moves each point down by one.
// The comparisons use exact equality.
TEST_F(TaperTest, ZeroTaperCopiesAndAxisTapersTranslateExactly) {
  struct Case {
    const char* name;
    double deg;
    TaperType type;
    Point move;
  };
  // The expected move uses the same computed tan(45°) as the code, since in doubles that value
  // need not be exactly 1.
  const double one = std::tan(45 * std::numbers::pi / 180);
  for (const Case& c : {Case{"Zero", 0, TaperType::Normal, {0, 0}}, Case{"AlongX", 45, TaperType::AlongX, {one, 0}},
                        Case{"AlongY", -45, TaperType::AlongY, {0, -one}}}) {
    SCOPED_TRACE(c.name);
    // Each case clears the document, the upper contour and the command, so SquarePath starts from
    // nothing.
    ClearDocument(d);
    ClearUpperContour(d);
    command = {};
    SquarePath(true);
    WholeTaper(c.deg, c.type);
    ASSERT_TRUE(GenerateTaperContour(d, 1.0));
    for (int32_t slot = 1; slot <= 4; ++slot) {
      const EntityRecord& lower = d.entities[slot];
      const ElementRecord& upper = d.inactive[slot];
      EXPECT_EQ(upper.kind, lower.kind);
      EXPECT_EQ(upper.Start().x, lower.Start().x + c.move.x);
      EXPECT_EQ(upper.Start().y, lower.Start().y + c.move.y);
      EXPECT_EQ(upper.End().x, lower.End().x + c.move.x);
      EXPECT_EQ(upper.End().y, lower.End().y + c.move.y);
    }
  }
}

TEST_F(TaperTest, CircleGrowsOrShrinksByTheDisplacement) {
  // A circle of three arcs cut in at (5, 0): run counter-clockwise the upper grows, clockwise it shrinks.
  for (const auto& [dir, radius] : {std::pair{Point{0, 5}, 6.0}, std::pair{Point{0, -5}, 4.0}}) {
    ClearDocument(d);
    ClearUpperContour(d);
    for (double from : {0.0, 120.0, 240.0}) test::StoreArc(d, EntityKind::ArcCcw, {0, 0}, 5, from, from + 120);
    // Row 0 cuts in at (5, 0) on the radius-5 circle. The direction point (0, 5) runs it
    // counter-clockwise and (0, -5) clockwise, giving upper radii 6 and 4 while the arcs stay
    // ArcCcw.
    test::SetPathRow(d, 0, {7, 0}, {5, 0}, dir, 100, 1);
    WholeTaper(45, TaperType::Normal);
    ASSERT_TRUE(GenerateTaperContour(d, 1.0));
    const std::vector<ElementRecord> upper = Upper();
    ASSERT_EQ(upper.size(), 3u);
    for (const ElementRecord& arc : upper) {
      EXPECT_EQ(arc.kind, EntityKind::ArcCcw);
      EXPECT_NEAR(arc.Radius(), radius, 1e-12);
      test::ExpectNear(arc.Centre(), {0, 0});
      EXPECT_NEAR(Distance(arc.Start(), {0, 0}), radius, 1e-9);
    }
  }
}

// A taper on slot 2 alone, with no whole taper, moves only the right side out to x = 11. The
// bottom and top are stretched to meet it, and the left side stays at x = 0.
TEST_F(TaperTest, ElementTaperMovesOneSideAndJoinsItsNeighbours) {
  SquarePath(true);
  d.segmentTapers = {{ElementCode(d, 2), 45, static_cast<int32_t>(TaperType::Normal)}};
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  test::ExpectLines(Upper(), {{{0, 0}, {11, 0}}, {{11, 0}, {11, 10}}, {{11, 10}, {0, 10}}, {{0, 10}, {0, 0}}});
}

// Two entries for the same element add up and move it to x = 12. The entry with code 4321 names no
// element and is skipped without a refusal.
TEST_F(TaperTest, ElementTaperTwiceAppliesBothAndAMissingElementIsSkipped) {
  SquarePath(true);
  const int32_t x = static_cast<int32_t>(TaperType::AlongX);
  d.segmentTapers = {{ElementCode(d, 2), 45, x}, {ElementCode(d, 2), 45, x}, {4321, 45, x}};
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  test::ExpectLines(Upper(), {{{0, 0}, {12, 0}}, {{12, 0}, {12, 10}}, {{12, 10}, {0, 10}}, {{0, 10}, {0, 0}}});
}

// Each refusal returns false with exactly one message. The upper table stays as it was, including
// the element left in slot 7, and workpieceHeight stays 0.
TEST_F(TaperTest, RefusalsNameTheirCauseAndChangeNothing) {
  struct Case {
    const char* name;
    double deg;
    double height;
    bool circle;
    bool withPath;
    std::string message;
  };
  // A NaN angle is refused with the same message as a right angle.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // In CollapsedArc, a 45 degree taper on a 5 mm part moves by 5 mm against a circle of radius 2.
  // The message names the circle by its element code.
  const Case cases[] = {
      {"RightAngle", 90, 1, false, true, kTaperAngleRefused},
      {"NotANumber", nan, 1, false, true, kTaperAngleRefused},
      {"ZeroHeight", 10, 0, false, true, kTaperHeightRefused},
      {"NegativeHeight", 10, -1, false, true, kTaperHeightRefused},
      {"NoPath", 10, 1, false, false, "没有定义加工路径,还不能生成下轮廓!"},
      {"CollapsedArc", -45, 5, true, true, "图素10000斜度过大,无法生成上轮廓!"},  // the circle's code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDocument(d);
    ClearUpperContour(d);
    command = {};
    ui.messages.clear();
    if (c.circle) {
      AddCircle(d, 0, 0, 2);
      ASSERT_EQ(test::DefinePath(d, command, {-7, 0}, {-2, 0}, Point{0, -2}, 100, 1), 0);
    } else if (c.withPath) {
      SquarePath(true);
    } else {
      test::StoreSquare(d);
    }
    // This upper element stands for one left by an earlier run; it shows that a refusal keeps the
    // old table instead of clearing it.
    d.inactive[7] = LineElement({1, 2}, {3, 4});  // an upper made before
    const std::vector<ElementRecord> before = Upper();
    WholeTaper(c.deg, TaperType::Normal);
    EXPECT_FALSE(GenerateTaperContour(d, c.height));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(Upper(), before);
    EXPECT_EQ(d.workpieceHeight, 0.0);
  }
}

// A second closed contour next to the path's square makes generation refuse with the multi-contour
// message, and no inactive contour is left behind.
TEST_F(TaperTest, TwoContoursAreRefused) {
  SquarePath(true);
  test::StorePolyline(d, {{20, 0}, {30, 0}, {30, 10}}, true);
  WholeTaper(5, TaperType::Normal);
  EXPECT_FALSE(GenerateTaperContour(d, 1.0));
  EXPECT_TRUE(ui.SawMessage("不支持多轮廓!"));
  EXPECT_FALSE(HasInactiveContour(d));
}

// SwapContours exchanges the entity table with the inactive table slot by slot. After one swap the
// entities hold the grown square and the inactive table holds the original; after two swaps both
// are as before.
TEST_F(TaperTest, SwapExchangesTablesAndTwiceRestores) {
  SquarePath(true);
  WholeTaper(45, TaperType::Normal);
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  const std::vector<ElementRecord> upper = Upper();
  SwapContours(d);
  for (int32_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(d.entities[slot].Element(), upper[slot - 1]);
  test::ExpectLines(Upper(), {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}});
  SwapContours(d);
  EXPECT_EQ(Upper(), upper);
}

// --- The upper path beside the lower one -----------------------------------------------------------

/// Distance of the line through b from the line through a, when they are parallel; -1 otherwise.
double ParallelGap(const ElementRecord& a, const ElementRecord& b) {
  // The lines are treated as parallel when the cross product of their directions is within a
  // tolerance scaled by both lengths. The gap is then measured from a's line to b's start point.
  const Point da = a.End() - a.Start(), db = b.End() - b.Start();
  if (std::fabs(da.x * db.y - da.y * db.x) > 1e-9 * std::hypot(da.x, da.y) * std::hypot(db.x, db.y)) return -1;
  return PointLineDistance(LineThrough(a.Start(), a.End()), b.Start());
}

class UpperPathTest : public TaperTest {
 protected:
  /// A "D": three sides of the 10 x 10 square and a half circle bulging right, cut in at the origin
  /// counter-clockwise, with a whole normal taper of 2 degrees on a 20 mm part.
  void DShapeWithTaper(int32_t side) {
    // Three lines run from (10, 10) round to (10, 0), and a counter-clockwise half circle about
    // (10, 5) closes the shape back to (10, 10).
    test::StorePolyline(d, {{10, 10}, {0, 10}, {0, 0}, {10, 0}}, false);
    test::StoreArc(d, EntityKind::ArcCcw, {10, 5}, 5, -90, 90);
    ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, Point{10, 0}, 100, side), 0);
    WholeTaper(2, TaperType::Normal);
    // On the 20 mm part, D = tan 2° × 20, about 0.698 mm.
    ASSERT_TRUE(GenerateTaperContour(d, 20.0));
  }
  // Writes a multi-pass plan straight into the document. passCount is the number of offsets given,
  // each in micrometres.
  void Plan(int32_t punchDie, std::vector<int32_t> offsets) {
    d.punchDieMode = punchDie;
    d.passCount = static_cast<int32_t>(offsets.size());
    for (size_t k = 0; k < offsets.size(); ++k) d.passOffsetUm[k] = offsets[k];
  }
  /// Every pair of pass elements: same kind, lines |D| apart, arcs of the part concentric.
  void ExpectPaired(const std::vector<ElementRecord>& lower, const std::vector<ElementRecord>& upper, size_t first) {
    const double D = std::tan(2 * std::numbers::pi / 180) * 20;
    ASSERT_EQ(lower.size(), upper.size());
    for (size_t i = first; i < lower.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(lower[i].kind, upper[i].kind);
      if (lower[i].kind == EntityKind::Line) {
        EXPECT_NEAR(ParallelGap(lower[i], upper[i]), D, 1e-9);
      } else if (Distance(lower[i].Centre(), {10, 5}) < 1e-9) {
        test::ExpectNear(upper[i].Centre(), lower[i].Centre());
        EXPECT_NEAR(std::fabs(upper[i].Radius() - lower[i].Radius()), D, 1e-9);
      }
    }
  }
};

// Die mode 2 with three passes of 150, 120 and 100 um on side 0. GenerateInactivePath fills passes
// and inactivePasses per pass, each with more than four elements, paired from index 1.
TEST_F(UpperPathTest, ThreePassDiePairsEveryPass) {
  DShapeWithTaper(0);
  Plan(2, {150, 120, 100});
  ASSERT_EQ(GenerateInactivePath(d, 0), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GT(d.passes[k].size(), 4u);
    ExpectPaired(d.passes[k], d.inactivePasses[k], 1);
  }
  // The upper of the last pass lies inside the upper outline by that pass's compensation, not the first's.
  EXPECT_NE(d.inactivePasses[0][1], d.inactivePasses[2][1]);
}

// In punch mode with the cut-back point (0, 10) on slot 1, indices 0 to 3 are checked. passes
// therefore holds one list beyond the three passes, for the tab.
TEST_F(UpperPathTest, PunchWithATabPairsPassesAndTab) {
  DShapeWithTaper(1);
  Plan(1, {150, 120, 100});
  d.cutBackX = 0;
  d.cutBackY = 10;
  d.cutBackSlot = 1;  // the tab runs from (0, 10) down the left side
  ASSERT_EQ(GenerateInactivePath(d, 0), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  for (int32_t k = 0; k <= 3; ++k) {
    SCOPED_TRACE(k);
    ExpectPaired(d.passes[k], d.inactivePasses[k], 1);
  }
}

// With no plan, the single pass goes to the work table. The upper is read from inactiveWork
// starting at slot 1, and the slot after the last paired element must be Empty.
TEST_F(UpperPathTest, SinglePassPairsInTheWorkTable) {
  DShapeWithTaper(1);
  ClearWorkTable(d);
  ASSERT_EQ(GenerateInactivePath(d, 0), 1);
  const std::vector<ElementRecord> lower = test::WorkList(d);
  const std::vector<ElementRecord> upper(d.inactiveWork.begin() + 1, d.inactiveWork.begin() + 1 + lower.size());
  ExpectPaired(lower, upper, 0);
  EXPECT_EQ(d.inactiveWork[lower.size() + 1].kind, EntityKind::Empty);
}

// Cutting in at (4, 0) splits the bottom side, giving five lower elements. The upper starts at the
// same fraction 0.4 along the grown bottom: -1 + 0.4 × 12 = 3.8. It lies at y = -1.1, 0.1 mm
// outside, and the upper path closes on that start.
TEST_F(UpperPathTest, CutInMidElementStartsTheUpperOnThePartner) {
  test::StoreSquare(d);
  test::SetPathRow(d, 0, {4, -3}, {4, 0}, {10, 0}, 100, 1);
  WholeTaper(45, TaperType::Normal);
  ASSERT_TRUE(GenerateTaperContour(d, 1.0));
  ClearWorkTable(d);
  ASSERT_EQ(GenerateInactivePath(d, 0), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::vector<ElementRecord> lower = test::WorkList(d);
  ASSERT_EQ(lower.size(), 5u);  // split at the cut-in point
  test::ExpectNear(d.inactiveWork[1].Start(), {-1 + 0.4 * 12, -1.1}, 1e-9);
  test::ExpectNear(d.inactiveWork[5].End(), d.inactiveWork[1].Start(), 1e-9);
}

TEST_F(UpperPathTest, StaleUpperIsRefusedAndNothingChanges) {
  DShapeWithTaper(1);
  // The lower is changed after the upper was made; generation returns -1, shows the stale message,
  // and leaves both work and this changed coordinate as they were.
  d.entities[1].geom[kXs] += 0.5;  // the lower changed after the upper was made
  const std::vector<ElementRecord> work = d.work;
  EXPECT_EQ(GenerateInactivePath(d, 0), -1);
  EXPECT_TRUE(ui.SawMessage(kUpperContourStale));
  EXPECT_EQ(d.work, work);
  EXPECT_EQ(d.entities[1].geom[kXs], 10.5);
}

// The upper also counts as stale when the whole taper angle or the path's threading point differs
// from when it was made. Restoring both values makes it current again.
TEST_F(UpperPathTest, ChangedTaperOrPathMakesTheUpperStale) {
  DShapeWithTaper(1);
  d.wholeTaperDeg = 3;
  EXPECT_EQ(GenerateInactivePath(d, 0), -1);
  d.wholeTaperDeg = 2;
  d.pathThreadX[0] = 4;
  EXPECT_EQ(GenerateInactivePath(d, 0), -1);
  d.pathThreadX[0] = 5;
  EXPECT_EQ(GenerateInactivePath(d, 0), 1);
}

// With no upper contour the call acts as path generation alone: four lower elements go to the work
// table, and inactiveWork slot 1 stays Empty.
TEST_F(UpperPathTest, WithoutAnUpperItIsGeneratePath) {
  test::StoreSquare(d);
  ASSERT_EQ(test::DefinePath(d, command, {-3, -3}, {0, 0}, Point{10, 0}, 100, 1), 0);
  ClearWorkTable(d);
  ASSERT_EQ(GenerateInactivePath(d, 0), 1);
  EXPECT_EQ(test::WorkList(d).size(), 4u);
  EXPECT_EQ(d.inactiveWork[1].kind, EntityKind::Empty);
}

// --- Separately drawn upper contours ---------------------------------------------------------------

class MatchTest : public TaperTest {
 protected:
  /// The square as the lower contour and a circle of radius 7 about its centre as the upper; the square
  /// starts at the origin along its bottom, the circle at its left-most point (-2, 5).
  void SquareUnderCircle() {
    // The swaps around AddCircle put the circle in the inactive table as the upper, while the
    // square stays in the entity table as the lower.
    test::StoreSquare(d);
    SwapContours(d);
    AddCircle(d, 5, 5, 7);
    SwapContours(d);
    d.lowerStartSlot = 1;
    d.lowerStartX = d.lowerStartY = 0;
    d.upperStartSlot = 1;
    d.upperStartX = -2;
    d.upperStartY = 5;
  }
  // Cumulative length fraction at the end of each walked element. For the square these are 0.25,
  // 0.5, 0.75 and 1.
  static std::vector<double> JointFractions(const std::vector<ElementRecord>& table, const std::vector<RunningElement>& walk) {
    double total = 0;
    for (const RunningElement& r : walk) total += EntityLength(table[r.slot]);
    std::vector<double> fractions;
    double walked = 0;
    for (const RunningElement& r : walk) fractions.push_back((walked += EntityLength(table[r.slot])) / total);
    return fractions;
  }
};

// MatchCorrespondence splits the circle so both walks have four elements ending at equal length
// fractions, and it records the ByWalk pairing.
TEST_F(MatchTest, SquareAndCircleGetEqualCountsAndFractions) {
  SquareUnderCircle();
  ASSERT_TRUE(MatchCorrespondence(d)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::vector<RunningElement> lower = WalkContour(EntityElements(d), d.lowerStartSlot, {0, 0});
  const std::vector<RunningElement> upper = WalkContour(d.inactive, d.upperStartSlot, {-2, 5});
  ASSERT_EQ(lower.size(), 4u);
  ASSERT_EQ(upper.size(), 4u);
  const std::vector<double> l = JointFractions(EntityElements(d), lower), u = JointFractions(d.inactive, upper);
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(l[k], u[k], 1e-9);
  EXPECT_EQ(d.upperPairing, static_cast<int32_t>(UpperPairing::ByWalk));

  // A die cut round the square then carries a circle of arcs beside it.
  test::SetPathRow(d, 0, {5, 5}, {0, 0}, {10, 0}, 100, 0);
  // A die cut on side 0 with 100 um moves each upper arc of radius 7 in to 6.9.
  ClearWorkTable(d);
  ASSERT_EQ(GenerateInactivePath(d, 0), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const size_t n = test::WorkList(d).size();
  ASSERT_EQ(n, 4u);
  for (size_t i = 1; i <= n; ++i) {
    EXPECT_EQ(d.inactiveWork[i].kind, EntityKind::ArcCcw);
    EXPECT_NEAR(d.inactiveWork[i].Radius(), 6.9, 1e-9);
  }
}

// The upper circle is matched to a 2000-sided polygon, and both walks come out with exactly kSides
// elements.
TEST_F(MatchTest, ManySidedPolygonUnderACircleSplitsTheCircleOnce) {
  constexpr int kSides = 2000;
  for (int k = 0; k < kSides; ++k) {
    const Point a = test::AtAngle({0, 0}, 10, 360.0 * k / kSides), b = test::AtAngle({0, 0}, 10, 360.0 * (k + 1) / kSides);
    AddLine(d, a.x, a.y, b.x, b.y);
  }
  SwapContours(d);
  AddCircle(d, 0, 0, 12);
  SwapContours(d);
  d.lowerStartSlot = 1;
  d.lowerStartX = 10;
  d.lowerStartY = 0;
  d.upperStartSlot = 1;
  d.upperStartX = -12;
  d.upperStartY = 0;
  ASSERT_TRUE(MatchCorrespondence(d));
  EXPECT_EQ(WalkContour(d.inactive, d.upperStartSlot, {-12, 0}).size(), static_cast<size_t>(kSides));
  EXPECT_EQ(WalkContour(EntityElements(d), 1, {10, 0}).size(), static_cast<size_t>(kSides));
}

// There are three ways to lose the start: the upper start slot set to 0, the lower start point
// moved off slot 1's ends, and slot 1 of the upper emptied. Each case refuses with
// kNoCorrespondenceStart, leaves upperPairing at 0 and leaves entity slots 1 to 6 unchanged.
TEST_F(MatchTest, MissingOrMovedStartPointsChangeNothing) {
  for (int32_t variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    ClearDocument(d);
    ClearUpperContour(d);
    ui.messages.clear();
    SquareUnderCircle();
    if (variant == 0) d.upperStartSlot = 0;
    if (variant == 1) d.lowerStartX = 3;  // no longer an end point of slot 1
    if (variant == 2) d.inactive[1] = {};
    const auto entities = d.entities;
    EXPECT_FALSE(MatchCorrespondence(d));
    EXPECT_TRUE(ui.SawMessage(kNoCorrespondenceStart));
    EXPECT_EQ(d.upperPairing, 0);
    for (int32_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(d.entities[slot].Element(), entities[slot].Element());
  }
}

}  // namespace
}  // namespace zantor
