// Multi-pass generation and the order of the passes: the die and punch examples, the tab found in every
// pass, the extra cut-off pass at the cut-off compensation, clear corners on a rectangle, and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cam/generate_path.h"
#include "cam/pass_sequence.h"
#include "cam_test_support.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using test::ExpectedLine;

class PassGenerationTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;
  PathDefinition command;

  /// The 10 x 10 square counter-clockwise from the origin, one path cut in at the origin.
  void SquarePath(Point thread, int32_t side) {
    test::StoreSquare(d);
    ASSERT_EQ(test::DefinePath(d, command, thread, {0, 0}, Point{10, 0}, 100, side), 0);
  }
  void Plan(int32_t punchDie, std::vector<int32_t> offsets, int32_t cutOffMode = 0, int32_t cutOffUm = 0) {
    d.punchDieMode = punchDie;
    d.passCount = static_cast<int32_t>(offsets.size());
    for (size_t k = 0; k < offsets.size(); ++k) d.passOffsetUm[k] = offsets[k];
    d.passOffsetUm[kCutOffOffsetIndex] = cutOffUm;
    d.cutOffMode = cutOffMode;
  }
  void CutBackAt(Point p) {
    d.cutBackX = p.x;
    d.cutBackY = p.y;
    d.cutBackSlot = 3;  // the side from (10, 10) to (0, 10)
  }
  std::vector<ElementRecord> Pass(int32_t k) const {
    return {d.passes[k].begin() + 1, d.passes[k].end()};
  }
};

/// The square offset by o: outside for o > 0, inside for o < 0, counter-clockwise from the lower left.
std::vector<ExpectedLine> SquareAt(double o) {
  const double a = -o, b = 10 + o;
  return {{{a, a}, {b, a}}, {{b, a}, {b, b}}, {{b, b}, {a, b}}, {{a, b}, {a, a}}};
}

struct StepExpectation {
  PassStep::Kind kind;
  int32_t pass;
  Point to;  // Connect
  int32_t first, last;
  bool backward;
  bool withTimes;
};

void ExpectSteps(const std::vector<PassStep>& steps, const std::vector<StepExpectation>& expected) {
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const PassStep& s = steps[i];
    const StepExpectation& e = expected[i];
    ASSERT_EQ(s.kind, e.kind);
    if (s.kind == PassStep::Kind::Connect) {
      test::ExpectNear(s.to, e.to);
      continue;
    }
    EXPECT_EQ(s.pass, e.pass);
    if (s.kind == PassStep::Kind::Introduce) {
      EXPECT_EQ(s.withTimes, e.withTimes);
    } else {
      EXPECT_EQ(s.first, e.first);
      EXPECT_EQ(s.last, e.last);
      EXPECT_EQ(s.backward, e.backward);
    }
  }
}

using K = PassStep::Kind;

TEST_F(PassGenerationTest, DieOfThreePassesAlternatesDirectionAndStepsAtTheEndsReached) {
  SquarePath({5, 5}, 0);  // inside
  Plan(2, {140, 110, 100});
  ASSERT_EQ(GeneratePath(d, 0), 1);
  test::ExpectLines(Pass(0), SquareAt(-0.14));
  test::ExpectLines(Pass(1), SquareAt(-0.11));
  test::ExpectLines(Pass(2), SquareAt(-0.10));
  ExpectSteps(PassSequence(d), {
                                   {K::Introduce, 0, {}, 0, 0, false, true},
                                   {K::Connect, 0, {0.14, 0.14}, 0, 0, false, false},  // the lead-in
                                   {K::Run, 0, {}, 1, 4, false, false},
                                   {K::Introduce, 1, {}, 0, 0, false, true},
                                   {K::Connect, 0, {0.11, 0.11}, 0, 0, false, false},  // at the end of pass 0
                                   {K::Run, 1, {}, 1, 4, true, false},
                                   {K::Introduce, 2, {}, 0, 0, false, true},
                                   {K::Connect, 0, {0.10, 0.10}, 0, 0, false, false},  // at the start of pass 1
                                   {K::Run, 2, {}, 1, 4, false, false},
                               });
}

TEST_F(PassGenerationTest, PunchCutOffOnceByTheExtraPassAtTheCutOffCompensation) {
  SquarePath({-5, -5}, 1);  // outside
  Plan(1, {140, 110, 100}, 0, 130);
  CutBackAt({10, 10});
  ASSERT_EQ(GeneratePath(d, 0), 1);
  EXPECT_EQ(d.passCutBackIndex[0], 3);
  EXPECT_EQ(d.cutBackWorkIndex, 3);
  test::ExpectLines(Pass(3), SquareAt(0.13));  // the extra pass
  ExpectSteps(PassSequence(d), {
                                   {K::Introduce, 0, {}, 0, 0, false, true},
                                   {K::Connect, 0, {-0.14, -0.14}, 0, 0, false, false},
                                   {K::Run, 0, {}, 1, 2, false, false},
                                   {K::Introduce, 1, {}, 0, 0, false, true},
                                   {K::Connect, 0, {10.11, 10.11}, 0, 0, false, false},
                                   {K::Run, 1, {}, 1, 2, true, false},
                                   {K::Introduce, 2, {}, 0, 0, false, true},
                                   {K::Connect, 0, {-0.10, -0.10}, 0, 0, false, false},
                                   {K::Run, 2, {}, 1, 2, false, false},
                                   {K::Introduce, 0, {}, 0, 0, false, false},  // a stop and the marker of pass 1
                                   {K::Connect, 0, {10.13, 10.13}, 0, 0, false, false},
                                   {K::Run, 3, {}, 3, 4, false, false},  // three passes: forward
                               });
}

TEST_F(PassGenerationTest, PunchCutOffByEveryPassRunsTheTailsAfterThePasses) {
  SquarePath({-5, -5}, 1);
  Plan(1, {120, 100}, 1);
  CutBackAt({10, 10});
  ASSERT_EQ(GeneratePath(d, 0), 1);
  EXPECT_TRUE(d.passes[2].empty());  // no extra pass
  ExpectSteps(PassSequence(d), {
                                   {K::Introduce, 0, {}, 0, 0, false, true},
                                   {K::Connect, 0, {-0.12, -0.12}, 0, 0, false, false},
                                   {K::Run, 0, {}, 1, 2, false, false},
                                   {K::Introduce, 1, {}, 0, 0, false, true},
                                   {K::Connect, 0, {10.1, 10.1}, 0, 0, false, false},
                                   {K::Run, 1, {}, 1, 2, true, false},
                                   // two passes: the tails without markers, even passes backward
                                   {K::Connect, 0, {-0.12, -0.12}, 0, 0, false, false},
                                   {K::Run, 0, {}, 3, 4, true, false},
                                   {K::Connect, 0, {10.1, 10.1}, 0, 0, false, false},
                                   {K::Run, 1, {}, 3, 4, false, false},
                               });
}

TEST_F(PassGenerationTest, TabIsFoundAfterTheClearCornerExcursions) {
  SquarePath({-5, -5}, 1);
  Plan(1, {100}, 0, 100);
  CutBackAt({10, 10});
  d.clearCornerOn = 1;
  ASSERT_EQ(GeneratePath(d, 0), 1);
  // Two excursions of two lines each lie before the third side.
  EXPECT_EQ(d.passCutBackIndex[0], 7);
  EXPECT_EQ(d.cutBackFileIndex, 7);
  EXPECT_EQ(Pass(0)[6].Start(), Pass(0)[5].End());
}

TEST_F(PassGenerationTest, PunchWhoseCutBackPositionIsNotOnThePathIsRefused) {
  SquarePath({-5, -5}, 1);
  Plan(1, {120, 100});
  CutBackAt({50, 50});
  EXPECT_EQ(GeneratePath(d, 0), -1);
  EXPECT_TRUE(ui.SawMessage("反切位置不在加工路径上!"));
}

TEST_F(PassGenerationTest, PassCountOutsideOneToTenIsRefused) {
  SquarePath({5, 5}, 0);
  Plan(2, {100});
  for (int32_t count : {0, 11}) {
    ui.messages.clear();
    d.passCount = count;
    EXPECT_EQ(GeneratePath(d, 0), -1);
    EXPECT_TRUE(ui.SawMessage("切割次数错误!"));
  }
}

TEST_F(PassGenerationTest, ClearCornersOnARectangle) {
  test::StorePolyline(d, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, true);
  ASSERT_EQ(test::DefinePath(d, command, {5, 5}, {0, 0}, Point{20, 0}, 0, 0), 0);
  Plan(2, {0});
  d.clearCornerOn = 1;
  ASSERT_EQ(GeneratePath(d, 0), 1);
  const double s = 0.1 / std::sqrt(2.0);
  // Counter-clockwise, the excursions point out of each corner met in the list; the cut-in corner is the
  // joint of the last and first sides and not in the list.
  test::ExpectLines(Pass(0), {{{0, 0}, {20, 0}},
                              {{20, 0}, {20 + s, -s}},
                              {{20 + s, -s}, {20, 0}},
                              {{20, 0}, {20, 10}},
                              {{20, 10}, {20 + s, 10 + s}},
                              {{20 + s, 10 + s}, {20, 10}},
                              {{20, 10}, {0, 10}},
                              {{0, 10}, {-s, 10 + s}},
                              {{-s, 10 + s}, {0, 10}},
                              {{0, 10}, {0, 0}}});
}

}  // namespace
}  // namespace zantor
