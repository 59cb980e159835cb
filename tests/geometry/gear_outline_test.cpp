// Outlines of the gear and rack generators: closed chains with the right teeth and radii, the tooth's
// elements and construction codes, rotation, profile shift, fillet halving, the rack, and failures that
// leave the drawing as it was and say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "../support/test_support.h"
#include "gear_test_support.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/gear_dialog.h"
#include "geometry/gear_generator.h"
#include "geometry/gear_store.h"
#include "geometry/intersections.h"
#include "model/entity_table.h"
#include "platform/fixed_text.h"

namespace zantor {
namespace {

using test::CountArcsOn;
using test::ExtentAbout;
using test::LargestEndOffCircle;
using test::LargestGap;
using test::LargestTurn;
using test::StoredChain;

constexpr double kJoin = 0.001;  // every end meets the next start within this
constexpr double kDegree = std::numbers::pi / 180.0;

/// "定义齿轮" with the module (2 unless given) and the teeth, after "计算参数".
Cgeerdlg GearDialog(Document& doc, int teeth, int teethToDraw, bool internal = false, const char* module = "2") {
  Cgeerdlg d;
  d.internalGear = internal;
  d.module = module;
  d.toothCount = std::to_string(teeth);
  d.teethToDraw = std::to_string(teethToDraw);
  EXPECT_TRUE(ComputeGearRadii(doc, d));
  return d;
}

GearParameters ParametersOf(const Cgeerdlg& d) {
  const std::optional<GearParameters> g = ReadGearParameters(d);
  EXPECT_TRUE(g.has_value());
  return g.value_or(GearParameters{});
}

/// Draws the gear (or the rack) of the dialog and expects it drawn.
std::vector<ElementRecord> Generate(Document& doc, const Cgeerdlg& d) {
  const GearParameters g = ParametersOf(d);
  EXPECT_EQ(d.rack ? GenerateRack(doc, g) : GenerateGear(doc, g), GearOutcome::Drawn);
  return StoredChain(doc);
}

// ---- Whole outlines ---------------------------------------------------------------------------------

struct GearCase {
  const char* name;
  bool internal;
  const char* module;
  int teeth;
  int teethToDraw;
  double tipRadius;  // what "计算参数" shows
  double rootRadius;
};

class GearOutlineTest : public ::testing::TestWithParam<GearCase> {};

TEST_P(GearOutlineTest, IsOneClosedChainWithItsTeethBetweenTipAndRootCircles) {
  const GearCase& c = GetParam();
  test::DocFixture f;
  const Cgeerdlg dialog = GearDialog(*f.doc, c.teeth, c.teethToDraw, c.internal, c.module);
  EXPECT_EQ(dialog.tipRadius, FixedText(c.tipRadius, 3));
  EXPECT_EQ(dialog.rootRadius, FixedText(c.rootRadius, 3));

  const std::vector<ElementRecord> chain = Generate(*f.doc, dialog);
  EXPECT_LT(LargestGap(chain, true), kJoin);
  EXPECT_LT(LargestEndOffCircle(chain), 1e-9);
  EXPECT_EQ(CountArcsOn(chain, {0, 0}, c.tipRadius), c.teethToDraw);
  EXPECT_EQ(CountArcsOn(chain, {0, 0}, c.rootRadius), c.teethToDraw);
  const test::RadialExtent extent = ExtentAbout(chain);
  EXPECT_NEAR(extent.most, c.tipRadius, 1e-9);
  EXPECT_NEAR(extent.least, c.rootRadius, 1e-9);
  // Fillets join tangentially; only the fitted flank pieces meet at small kinks (4.9 degrees at most,
  // where the coarse fit of the smallest gear leaves the radial line). No element runs backwards.
  EXPECT_LT(LargestTurn(chain, true), 6.0 * kDegree);
  EXPECT_EQ(f.doc->nextSlot, static_cast<int32_t>(chain.size()) + 1);
  EXPECT_TRUE(f.ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gears, GearOutlineTest,
    ::testing::Values(GearCase{"External20", false, "2", 20, 20, 22.0, 17.5},
                      GearCase{"Internal40", true, "2", 40, 40, 42.5, 38.0},
                      GearCase{"External17", false, "2", 17, 17, 19.0, 14.5},
                      GearCase{"External42", false, "2", 42, 42, 44.0, 39.5},
                      GearCase{"FiveOfTwenty", false, "2", 20, 5, 22.0, 17.5},
                      // The 2.5 fillet at the tip circle is longer than the last flank piece.
                      GearCase{"Internal40Module10", true, "10", 40, 40, 212.5, 190.0},
                      // The radial line (0.0138) is shorter than any root fillet above the minimum radius.
                      GearCase{"External41Module1", false, "1", 41, 41, 21.5, 19.25},
                      GearCase{"Internal30ModuleHalf", true, "0.5", 30, 30, 8.125, 7.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GearOutline, FewerTeethLetTheLastRootArcRunOnToTheFirstTooth) {
  test::DocFixture f;
  const std::vector<ElementRecord> chain = Generate(*f.doc, GearDialog(*f.doc, 20, 5));
  const ElementRecord& last = chain.back();
  ASSERT_EQ(last.kind, EntityKind::ArcCcw);
  EXPECT_NEAR(last.Radius(), 17.5, 1e-12);
  // The places of 15 missing teeth and one tooth space.
  EXPECT_NEAR(ArcSweep(last), 2.0 * std::numbers::pi * 15.5 / 20.0, 0.1);
  EXPECT_EQ(chain.back().End(), chain.front().Start());
}

// ---- One tooth: its elements, codes and labels ------------------------------------------------------

TEST(GearTooth, RunsFromRootFilletOverTheTipToTheRootArcWithItsConstructionCodes) {
  test::DocFixture f;
  Document& doc = *f.doc;
  const std::vector<ElementRecord> chain = Generate(doc, GearDialog(doc, 20, 20));
  ASSERT_EQ(chain.size() % 20, 0u);
  const int perTooth = static_cast<int>(chain.size() / 20);
  // Root fillet, radial line, flank, tip fillet, tip arc, tip fillet, flank, radial line, root fillet, root arc.
  const int flankPieces = (perTooth - 8) / 2;
  ASSERT_EQ(perTooth, 2 * flankPieces + 8);

  auto slot = [&](int i) -> const EntityRecord& { return doc.entities[1 + i]; };
  auto expectArc = [&](int i, double r, int origin) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IsArc(slot(i).kind));
    EXPECT_NEAR(slot(i).Radius(), r, 1e-12);
    EXPECT_EQ(slot(i).origin, origin);
    EXPECT_EQ(slot(i).flagB, 1);
  };
  auto expectRadialLine = [&](int i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).kind, EntityKind::Line);
    EXPECT_EQ(slot(i).origin, kGearLineOrigin);
    EXPECT_EQ(slot(i).flagB, 1);
    EXPECT_NEAR(PointLineDistance(LineTripleOf(slot(i)), {0, 0}), 0.0, 1e-9);
  };
  const double rb = 20.0 * std::cos(20.0 * kDegree);
  expectArc(0, 0.5, kGearArcOrigin);  // root fillet 0.25 m
  expectRadialLine(1);
  EXPECT_NEAR(Length(slot(1).End()), rb, 1e-9);
  for (int i = 2; i < 2 + flankPieces; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).origin, slot(i).kind == EntityKind::Line ? 1 : 4);  // as the curve fit stores them
    EXPECT_EQ(slot(i).flagB, 0);
  }
  expectArc(2 + flankPieces, 0.2, kGearArcOrigin);  // tip fillet
  expectArc(3 + flankPieces, 22.0, kGearArcOrigin);
  EXPECT_EQ(slot(3 + flankPieces).Centre(), (Point{0, 0}));
  expectArc(4 + flankPieces, 0.2, kGearArcOrigin);
  for (int i = 5 + flankPieces; i < 5 + 2 * flankPieces; ++i)
    EXPECT_EQ(slot(i).origin, slot(i).kind == EntityKind::Line ? kGearLineOrigin : kGearArcOrigin) << i;
  expectRadialLine(perTooth - 3);
  expectArc(perTooth - 2, 0.5, kGearArcOrigin);
  expectArc(perTooth - 1, 17.5, kGearArcOrigin);

  // The repeated teeth are duplicates with origin 16 (lines too) and labels of their own.
  std::vector<int32_t> codes;
  for (int i = 0; i < static_cast<int>(chain.size()); ++i) {
    codes.push_back(ElementCode(doc, 1 + i));
    if (i < perTooth) continue;
    EXPECT_EQ(slot(i).origin, kGearArcOrigin) << i;
    EXPECT_EQ(slot(i).flagB, IsArc(slot(i).kind) ? 1 : 0) << i;
  }
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

struct RadialLineCase {
  int teeth;
  int radialLines;  // two a tooth while the root circle lies inside the base circle
};

TEST(GearTooth, HasRadialLinesWhileTheRootCircleLiesInsideTheBaseCircle) {
  for (const RadialLineCase& c : {RadialLineCase{17, 34}, RadialLineCase{41, 82}, RadialLineCase{42, 0}}) {
    SCOPED_TRACE(c.teeth);
    test::DocFixture f;
    const std::vector<ElementRecord> chain = Generate(*f.doc, GearDialog(*f.doc, c.teeth, c.teeth));
    const auto radial = std::count_if(chain.begin(), chain.end(), [](const ElementRecord& e) {
      return e.kind == EntityKind::Line && PointLineDistance(LineTripleOf(e), {0, 0}) < 1e-9;
    });
    EXPECT_EQ(radial, c.radialLines);
    EXPECT_LT(LargestGap(chain, true), kJoin);
  }
}

TEST(GearTooth, RootFilletTooLargeForTheSpaceIsHalvedOnBothSides) {
  test::DocFixture f;
  Document& doc = *f.doc;
  Cgeerdlg d = GearDialog(doc, 20, 20);
  ChooseRootFillet(d, RootFilletChoice::Typed);
  d.rootFilletText = "3";
  const std::vector<ElementRecord> chain = Generate(doc, d);
  const size_t perTooth = chain.size() / 20;
  const double leading = chain.front().Radius(), trailing = chain[perTooth - 2].Radius();
  EXPECT_EQ(leading, trailing);
  EXPECT_LT(leading, 3.0);
  EXPECT_EQ(std::fmod(3.0 / leading, 2.0), 0.0) << leading;  // 3 / 2^k
  EXPECT_LT(LargestGap(chain, true), kJoin);
  EXPECT_LT(LargestTurn(chain, true), 3.0 * kDegree);
}

// The 41-tooth gear's radial line is 0.027 long: the 0.5 root fillet is halved until it fits.
TEST(GearTooth, ShortRadialLineTakesAHalvedRootFillet) {
  test::DocFixture f;
  const std::vector<ElementRecord> chain = Generate(*f.doc, GearDialog(*f.doc, 41, 41));
  EXPECT_LT(chain.front().Radius(), 0.027);
  EXPECT_GT(chain.front().Radius(), f.doc->settings.minArcRadius);
}

// ---- Rotation and profile shift ---------------------------------------------------------------------

struct PlainAndChanged {
  std::vector<ElementRecord> plain;
  std::vector<ElementRecord> changed;
};

/// The 20-tooth gear as "计算参数" makes it, and again with one field changed.
PlainAndChanged GenerateBoth(const std::function<void(Cgeerdlg&)>& change) {
  test::DocFixture plain, changed;
  PlainAndChanged both;
  both.plain = Generate(*plain.doc, GearDialog(*plain.doc, 20, 20));
  Cgeerdlg d = GearDialog(*changed.doc, 20, 20);
  change(d);
  both.changed = Generate(*changed.doc, d);
  EXPECT_EQ(both.plain.size(), both.changed.size());
  return both;
}

TEST(GearOutline, RotationTurnsTheFinishedGearAboutTheOrigin) {
  const auto [base, rotated] = GenerateBoth([](Cgeerdlg& d) { d.rotation = "10"; });
  for (size_t i = 0; i < std::min(base.size(), rotated.size()); ++i) {
    ElementRecord expected = base[i];
    RotateEntity(expected, {0, 0}, 10.0 * kDegree);
    EXPECT_EQ(expected.kind, rotated[i].kind);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(expected.geom[k], rotated[i].geom[k], 1e-9) << i << ' ' << k;
  }
}

/// Where the outline of the tooth about +x crosses the pitch circle: the angles of the two crossings.
std::pair<double, double> PitchCrossings(const std::vector<ElementRecord>& chain, double pitchRadius, double teeth) {
  double low = 1.0, high = -1.0;
  const ElementRecord pitch{EntityKind::ArcCcw, {0, 0, pitchRadius, -pitchRadius, 0, -pitchRadius, 0}};
  for (const ElementRecord& e : chain) {
    const Intersection found = IntersectEntities(e, pitch);
    for (int i = 0; i < found.count; ++i) {
      const double angle = std::atan2(found.points[i].y, found.points[i].x);
      if (std::fabs(angle) >= std::numbers::pi / teeth || !PointOnEntity(e, found.points[i])) continue;
      low = std::min(low, angle);
      high = std::max(high, angle);
    }
  }
  return {low, high};
}

/// Thickness of the tooth about +x on the pitch circle (arc length), checking that it stays symmetric.
double PitchThickness(const std::vector<ElementRecord>& chain, double pitchRadius, double teeth) {
  const auto [low, high] = PitchCrossings(chain, pitchRadius, teeth);
  EXPECT_NEAR(low, -high, 1e-12);
  return pitchRadius * (high - low);
}

struct ShiftCase {
  const char* module;
  const char* shift;
  double fitError;  // the flank fit's error in the unshifted thickness pi m / 2 (measured: 2.2e-4 at m 2, 5.9e-4
                    // at 2.5, 4.8e-3 at 0.8)
};

TEST(GearShift, WidensTheToothOnThePitchCircleAsARackShiftedByXmCutsIt) {
  const double tan20 = std::tan(20.0 * kDegree);
  for (const ShiftCase& c : {ShiftCase{"2", "0.5", 3e-4}, ShiftCase{"2", "-0.3", 3e-4}, ShiftCase{"0.8", "0.3", 5e-3},
                             ShiftCase{"2.5", "0.4", 1e-3}}) {
    SCOPED_TRACE(std::string(c.module) + " " + c.shift);
    const double m = std::stod(c.module), x = std::stod(c.shift), pitchRadius = m * 12.0;
    double thickness[2];
    for (int shifted = 0; shifted < 2; ++shifted) {
      test::DocFixture f;
      Cgeerdlg d;
      d.module = c.module;
      d.shift = shifted ? c.shift : "0";
      d.toothCount = d.teethToDraw = "24";
      ASSERT_TRUE(ComputeGearRadii(*f.doc, d));
      const std::vector<ElementRecord> chain = Generate(*f.doc, d);
      EXPECT_LT(LargestGap(chain, true), kJoin);
      thickness[shifted] = PitchThickness(chain, pitchRadius, 24);
    }
    EXPECT_NEAR(thickness[0], std::numbers::pi * m / 2.0, c.fitError);
    // The shifted flank is the same fit turned, so the widening is exact.
    EXPECT_NEAR(thickness[1] - thickness[0], 2.0 * x * m * tan20, 1e-9);
  }
}

TEST(GearShift, ACoefficientOfAThousandthOrLessChangesNothing) {
  const auto [base, same] = GenerateBoth([](Cgeerdlg& d) { d.shift = "-0.001"; });
  for (size_t i = 0; i < std::min(base.size(), same.size()); ++i) EXPECT_EQ(base[i].geom, same[i].geom) << i;
}

// ---- Rack --------------------------------------------------------------------------------------------

TEST(GearRack, TeethStandOnTheXAxisOnePitchApartWithLabelsOfTheirOwn) {
  test::DocFixture f;
  Document& doc = *f.doc;
  Cgeerdlg d = GearDialog(doc, 20, 4);
  d.rack = true;
  d.pitch = "6.2832";
  const std::vector<ElementRecord> chain = Generate(doc, d);
  ASSERT_EQ(chain.size() % 4, 0u);
  const size_t perTooth = chain.size() / 4;

  EXPECT_LT(LargestGap(chain, false), kJoin);
  EXPECT_LT(LargestTurn(chain, false), 10.0 * kDegree);  // the bottom line meets the root fillets at the foot angle
  EXPECT_NEAR(chain.back().End().x, chain.front().Start().x - 4 * 6.2832, 1e-9);

  std::vector<int32_t> codes;
  double lowest = 1e300, highest = -1e300;
  int tips = 0, bottoms = 0;
  for (size_t i = 0; i < chain.size(); ++i) {
    const EntityRecord& e = doc.entities[1 + i];
    codes.push_back(ElementCode(doc, static_cast<int32_t>(1 + i)));
    for (int k = 0; k <= 100; ++k) {
      const double y = test::PointAlong(chain[i], k / 100.0).y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    if (IsArc(e.kind) && std::fabs(e.Radius() - 22.0) < 1e-12) ++tips;
    if (e.kind == EntityKind::Line && e.origin == kGearLineOrigin && e.Start().y == 0.0 && e.End().y == 0.0) ++bottoms;
    // Copies: the first tooth and its bottom line moved by -k * pitch, same codes.
    const EntityRecord& original = doc.entities[1 + i % perTooth];
    const double shift = -static_cast<double>(i / perTooth) * 6.2832;
    EXPECT_EQ(e.origin, original.origin);
    EXPECT_EQ(e.kind, original.kind);
    EXPECT_NEAR(e.Start().x, original.Start().x + shift, 1e-9);
    EXPECT_NEAR(e.End().y, original.End().y, 1e-12);
  }
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
  EXPECT_EQ(tips, 4);
  EXPECT_EQ(bottoms, 4);
  EXPECT_NEAR(lowest, 0.0, 1e-9);
  // The tooth is the gear tooth standing on its feet: from the foot circle point to the tip circle.
  const size_t tipArc = (perTooth - 8) / 2 + 3;  // after root fillet, radial line, flank pieces, tip fillet
  ASSERT_NEAR(doc.entities[1 + tipArc].Radius(), 22.0, 1e-12);
  const double footY = -doc.entities[1 + tipArc].Centre().y;  // the tip arc's centre is the gear centre
  EXPECT_NEAR(highest, 22.0 - footY, 1e-9);
  EXPECT_GT(footY, 17.5 * std::cos(std::numbers::pi / 20));
  EXPECT_LT(footY, 17.5);
}

TEST(GearRack, OneToothIsTheToothAndOneBottomLine) {
  test::DocFixture f;
  Cgeerdlg d = GearDialog(*f.doc, 20, 1);
  d.rack = true;
  d.pitch = "8";
  const std::vector<ElementRecord> chain = Generate(*f.doc, d);
  ASSERT_GE(chain.size(), 2u);
  const ElementRecord& bottom = chain.back();
  EXPECT_EQ(bottom.kind, EntityKind::Line);
  EXPECT_EQ(f.doc->entities[static_cast<int32_t>(chain.size())].origin, kGearLineOrigin);
  EXPECT_EQ(bottom.Start().y, 0.0);
  EXPECT_EQ(bottom.End().y, 0.0);
  // From the tooth's left foot to where the next tooth's right foot would stand.
  EXPECT_NEAR(bottom.End().x, chain.front().Start().x - 8.0, 1e-9);
  EXPECT_EQ(std::count_if(chain.begin(), chain.end(),
                          [](const ElementRecord& e) {
                            return e.kind == EntityKind::Line && e.Start().y == 0.0 && e.End().y == 0.0;
                          }),
            1);
  EXPECT_LT(LargestGap(chain, false), kJoin);
}

// ---- Failures: nothing stays, and the operator is told why -------------------------------------------

struct TableState {
  std::vector<EntityRecord> slots;
  std::array<int32_t, kLabelNumbers> lines{}, arcs{};
  int32_t nextSlot = 0;
};

TableState StateOf(const Document& doc) {
  return {std::vector<EntityRecord>(doc.entities.begin(), doc.entities.begin() + kScanTopSlot + 1), doc.lineLabelUsed,
          doc.arcLabelUsed, doc.nextSlot};
}

void ExpectSameTable(const TableState& before, const Document& doc) {
  const TableState after = StateOf(doc);
  EXPECT_EQ(after.nextSlot, before.nextSlot);
  EXPECT_EQ(after.lines, before.lines);
  EXPECT_EQ(after.arcs, before.arcs);
  for (int32_t s = 1; s <= kScanTopSlot; ++s) {
    const EntityRecord &a = after.slots[s], &b = before.slots[s];
    ASSERT_EQ(a.kind, b.kind) << s;
    if (!a.Occupied()) continue;
    EXPECT_EQ(a.geom, b.geom) << s;
    EXPECT_EQ(a.label, b.label) << s;
  }
}

struct FailureCase {
  const char* name;
  std::function<void(Document&, Cgeerdlg&)> setUp;
  GearOutcome outcome;
  const char* caption;
  const char* message;
};

class GearFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GearFailureTest, RemovesWhatItStoredAndSaysWhy) {
  const FailureCase& c = GetParam();
  test::DocFixture f;
  Document& doc = *f.doc;
  for (const ElementRecord& e : {LineElement({0, 0}, {10, 0}), LineElement({10, 0}, {10, 5})})
    ASSERT_GT(AppendElement(doc, e), 0);
  Cgeerdlg d = GearDialog(doc, 20, 20);
  c.setUp(doc, d);
  const TableState before = StateOf(doc);

  EXPECT_EQ(CreateGear(doc, d), std::optional<GearOutcome>(c.outcome));
  ExpectSameTable(before, doc);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].caption, c.caption);
  EXPECT_EQ(f.ui.messages[0].text, c.message);
}

void FillTableTo(Document& doc, int32_t lastSlot) {
  while (doc.nextSlot <= lastSlot) ASSERT_GT(AddLine(doc, doc.nextSlot, 100, doc.nextSlot, 101), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gear, GearFailureTest,
    ::testing::Values(
        FailureCase{"PitchCircleBeyondTheTip",
                    [](Document&, Cgeerdlg& d) { d.tipRadius = "19.5"; },  // pitch radius 20, base 18.79
                    GearOutcome::NoPitchPoint, "警告", "分度圆不在齿根圆与齿顶圆之间!"},
        FailureCase{"TipFilletTooLarge", [](Document&, Cgeerdlg& d) { d.tipFillet = "3"; },
                    GearOutcome::TipFilletFailed, "警告", "无法生成齿顶过渡圆!"},
        FailureCase{"TipFilletBelowTheMinimumArcRadius", [](Document&, Cgeerdlg& d) { d.tipFillet = "0.005"; },
                    GearOutcome::TipFilletFailed, "警告", "无法生成齿顶过渡圆!"},
        FailureCase{"FlanksMeetBelowTheTip", [](Document&, Cgeerdlg& d) { d.shift = "-1.5"; },
                    GearOutcome::PointedTip, "警告", "齿顶太尖,无法生成齿顶圆弧!"},
        FailureCase{"RootFilletBelowTheMinimumArcRadius",
                    [](Document&, Cgeerdlg& d) {
                      ChooseRootFillet(d, RootFilletChoice::Typed);
                      d.rootFilletText = "0.005";
                    },
                    GearOutcome::RootFilletFailed, "警告", "无法生成齿根过渡圆!"},
        FailureCase{"FlankTooLong", [](Document&, Cgeerdlg& d) { d.tipRadius = "20000"; },
                    GearOutcome::CurveTooLarge, "提示!", "曲线太大!"},
        FailureCase{"CoordinateBeyondTheBound", [](Document& doc, Cgeerdlg&) { doc.settings.maxArcRadius = 18; },
                    GearOutcome::ElementRefused, "警告", "齿轮图段超出允许的半径或坐标范围!"},
        FailureCase{"TableFullWhileRepeating", [](Document& doc, Cgeerdlg&) { FillTableTo(doc, 9700); },
                    GearOutcome::TableFull, "", "图段太多!"},
        FailureCase{"TableFullWhileFitting", [](Document& doc, Cgeerdlg&) { FillTableTo(doc, 9782); },
                    GearOutcome::TableFull, "", "图段太多!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GearFailure, RackFailsAndRemovesItsTeethWhenTheTableFills) {
  test::DocFixture f;
  Document& doc = *f.doc;
  FillTableTo(doc, 9600);
  Cgeerdlg d = GearDialog(doc, 20, 20);
  d.rack = true;
  d.teethToDraw = "500";
  d.pitch = "6.3";
  const TableState before = StateOf(doc);
  EXPECT_EQ(CreateGear(doc, d), std::optional<GearOutcome>(GearOutcome::TableFull));
  ExpectSameTable(before, doc);
  EXPECT_TRUE(f.ui.SawMessage("图段太多!"));
}

// ---- DuplicateEntity ------------------------------------------------------------------------------------

TEST(DuplicateEntity, StoresTheGeometryWithANewLabelAndTheGivenOrigin) {
  test::DocFixture f;
  Document& doc = *f.doc;
  const int32_t line = AddLine(doc, 0, 0, 5, 5);
  const int32_t arc = AddCircle(doc, 1, 2, 3);
  doc.entities[arc].kind = EntityKind::ArcCw;
  SetGeomPoint(doc.entities[arc], kXe, {4, 2});

  const int32_t lineCopy = DuplicateEntity(doc, line, kGearArcOrigin);
  const int32_t arcCopy = DuplicateEntity(doc, arc, kGearArcOrigin);
  ASSERT_EQ(lineCopy, 3);
  ASSERT_EQ(arcCopy, 4);
  EXPECT_EQ(doc.entities[lineCopy].geom, doc.entities[line].geom);
  EXPECT_EQ(doc.entities[arcCopy].geom, doc.entities[arc].geom);
  EXPECT_EQ(doc.entities[arcCopy].kind, EntityKind::ArcCw);
  EXPECT_EQ(doc.entities[lineCopy].label, 2);
  EXPECT_EQ(doc.entities[arcCopy].label, 1);
  EXPECT_EQ(doc.entities[lineCopy].origin, kGearArcOrigin);
  EXPECT_EQ(doc.entities[lineCopy].flagB, 0);  // only lines of origin 13 carry the flag
  EXPECT_EQ(doc.entities[arcCopy].flagB, 1);
  EXPECT_EQ(doc.nextSlot, 5);

  EXPECT_EQ(DuplicateEntity(doc, 7, kGearArcOrigin), -1);  // empty
  EXPECT_EQ(DuplicateEntity(doc, 0, kGearArcOrigin), -1);
  EXPECT_TRUE(f.ui.messages.empty());
  FillTableTo(doc, kMaxEntitySlot);
  EXPECT_EQ(DuplicateEntity(doc, line, kGearArcOrigin), -1);
  EXPECT_TRUE(f.ui.SawMessage("图段太多!"));
}

}  // namespace
}  // namespace zantor
