// The dialog "定义齿轮": the radii "计算参数" shows, the radio buttons, the refusals of both buttons,
// and the gear command run through the Ui.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../support/test_support.h"
#include "gear_test_support.h"
#include "geometry/gear_dialog.h"

namespace zantor {
namespace {

struct RadiiCase {
  const char* name;
  bool internal;
  ToothSystem system;
  ClearanceChoice clearance;
  const char* module;
  const char* teeth;
  const char* tip;
  const char* root;
};

TEST(GearDialog, ComputeParametersShowsTheTipAndRootRadii) {
  using enum ToothSystem;
  using enum ClearanceChoice;
  for (const RadiiCase& c : {
           RadiiCase{"opening values", false, Standard, Quarter, "2", "17", "19.000", "14.500"},
           RadiiCase{"stub teeth", false, Stub, ThreeTenths, "2", "17", "18.600", "14.800"},
           RadiiCase{"internal", true, Standard, Quarter, "2", "17", "19.500", "15.000"},
           RadiiCase{"clearance 0.35", false, Standard, ThirtyFiveHundredths, "2", "17", "19.000", "14.300"},
           RadiiCase{"internal stub", true, Stub, ThreeTenths, "2", "17", "19.200", "15.400"},
           RadiiCase{"module 2.5, 40 teeth", false, Standard, Quarter, "2.5", "40", "52.500", "46.875"},
       }) {
    SCOPED_TRACE(c.name);
    test::DocFixture f;
    Cgeerdlg d;
    d.internalGear = c.internal;
    ChooseToothSystem(d, c.system);
    d.clearance = c.clearance;
    d.module = c.module;
    d.toothCount = c.teeth;
    d.teethToDraw = "1";
    d.shift = "0.7";  // the shift does not enter the radii
    EXPECT_TRUE(ComputeGearRadii(*f.doc, d));
    EXPECT_EQ(d.tipRadius, c.tip);
    EXPECT_EQ(d.rootRadius, c.root);
    EXPECT_TRUE(f.ui.messages.empty());
  }
}

TEST(GearDialog, RadioButtonsSetTheRootFilletTextAndTheClearances) {
  Cgeerdlg d;
  EXPECT_EQ(d.rootFilletText, "0.25");
  EXPECT_FALSE(RootFilletEditable(d));
  ChooseRootFillet(d, RootFilletChoice::ThreeEighthsModule);
  EXPECT_EQ(d.rootFilletText, "0.38");
  EXPECT_FALSE(RootFilletEditable(d));
  ChooseRootFillet(d, RootFilletChoice::Typed);
  EXPECT_EQ(d.rootFilletText, "0.38");  // kept for typing over
  EXPECT_TRUE(RootFilletEditable(d));
  ChooseRootFillet(d, RootFilletChoice::QuarterModule);
  EXPECT_EQ(d.rootFilletText, "0.25");

  using enum ClearanceChoice;
  EXPECT_TRUE(ClearanceEnabled(d, Quarter));
  EXPECT_TRUE(ClearanceEnabled(d, ThirtyFiveHundredths));
  EXPECT_FALSE(ClearanceEnabled(d, ThreeTenths));
  ChooseToothSystem(d, ToothSystem::Stub);
  EXPECT_EQ(d.clearance, ThreeTenths);
  EXPECT_FALSE(ClearanceEnabled(d, Quarter));
  EXPECT_FALSE(ClearanceEnabled(d, ThirtyFiveHundredths));
  EXPECT_TRUE(ClearanceEnabled(d, ThreeTenths));
  d.clearance = ThirtyFiveHundredths;
  ChooseToothSystem(d, ToothSystem::Standard);
  EXPECT_EQ(d.clearance, Quarter);
}

TEST(GearDialog, RootFilletFollowsTheChoiceAndTradesPlacesForAnInternalGear) {
  Cgeerdlg d;
  d.tipFillet = "0.3";
  ChooseRootFillet(d, RootFilletChoice::ThreeEighthsModule);
  GearParameters g = ReadGearParameters(d).value();
  EXPECT_DOUBLE_EQ(g.rootCircleFillet, 0.76);
  EXPECT_DOUBLE_EQ(g.tipCircleFillet, 0.3);
  d.internalGear = true;
  g = ReadGearParameters(d).value();
  EXPECT_DOUBLE_EQ(g.rootCircleFillet, 0.3);
  EXPECT_DOUBLE_EQ(g.tipCircleFillet, 0.76);
  ChooseRootFillet(d, RootFilletChoice::Typed);
  d.rootFilletText = "1.25";
  EXPECT_DOUBLE_EQ(ReadGearParameters(d).value().tipCircleFillet, 1.25);
}

struct RefusalCase {
  const char* name;
  std::function<void(Cgeerdlg&)> setUp;  // applied to the opening values with radii 19 and 14.5 typed in
  GearButton button;
  const char* refusal;  // empty: accepted
};

TEST(GearDialog, RefusesValuesInTheOrderOfItsChecks) {
  using enum GearButton;
  const char* const kParameters = "参数错误!";
  const char* const kAngle = "压力角必须大于0度且小于90度!";
  const char* const kTip = "齿顶圆半径必须大于基圆半径!";
  const char* const kTeeth = "所需齿数错误!";
  const char* const kPitch = "没有输入齿距!";
  auto none = [](Cgeerdlg&) {};
  for (const RefusalCase& c : {
           RefusalCase{"opening values before 计算参数", [](Cgeerdlg& d) { d.tipRadius = d.rootRadius = "0"; }, Create,
                       kParameters},
           RefusalCase{"computed values", none, Create, ""},
           RefusalCase{"root radius at the tip radius", [](Cgeerdlg& d) { d.rootRadius = "19"; }, Create, kParameters},
           RefusalCase{"root fillet 0.0001",
                       [](Cgeerdlg& d) {
                         ChooseRootFillet(d, RootFilletChoice::Typed);
                         d.rootFilletText = "0.0001";
                       },
                       Create, kParameters},
           RefusalCase{"negative tip fillet", [](Cgeerdlg& d) { d.tipFillet = "-0.1"; }, Create, kParameters},
           RefusalCase{"tip fillet 0 is no fillet", [](Cgeerdlg& d) { d.tipFillet = "0"; }, Create, ""},
           RefusalCase{"internal: tip fillet 0 at the root",
                       [](Cgeerdlg& d) {
                         d.internalGear = true;
                         d.tipFillet = "0";
                       },
                       Create, kParameters},
           RefusalCase{"module 0 with typed radii", [](Cgeerdlg& d) { d.module = "0"; }, Create, kParameters},
           RefusalCase{"tooth count not whole", [](Cgeerdlg& d) { d.toothCount = "17.5"; }, Create, kParameters},
           RefusalCase{"tooth count not a number", [](Cgeerdlg& d) { d.toothCount = "nan"; }, Create, kParameters},
           RefusalCase{"pressure angle 0", [](Cgeerdlg& d) { d.pressureAngle = "0"; }, Create, kAngle},
           RefusalCase{"pressure angle 90", [](Cgeerdlg& d) { d.pressureAngle = "90"; }, ComputeParameters, kAngle},
           RefusalCase{"pressure angle -20", [](Cgeerdlg& d) { d.pressureAngle = "-20"; }, Create, kAngle},
           RefusalCase{"pressure angle 89.9", [](Cgeerdlg& d) { d.pressureAngle = "89.9"; }, Create, ""},
           RefusalCase{"tip radius inside the base circle", [](Cgeerdlg& d) { d.tipRadius = "15.9"; }, Create, kTip},
           RefusalCase{"tip radius on the base circle",
                       [](Cgeerdlg& d) {
                         d.pressureAngle = "60";
                         d.tipRadius = "8.5";
                         d.rootRadius = "8";
                       },
                       Create, kTip},
           RefusalCase{"no teeth to draw", [](Cgeerdlg& d) { d.teethToDraw = "0"; }, Create, kTeeth},
           RefusalCase{"more teeth than the gear has", [](Cgeerdlg& d) { d.teethToDraw = "18"; }, ComputeParameters,
                       kTeeth},
           RefusalCase{"rack: more teeth than z",
                       [](Cgeerdlg& d) {
                         d.rack = true;
                         d.teethToDraw = "18";
                         d.pitch = "6.3";
                       },
                       Create, ""},
           RefusalCase{"rack without pitch", [](Cgeerdlg& d) { d.rack = true; }, Create, kPitch},
           RefusalCase{"rack pitch 0.01",
                       [](Cgeerdlg& d) {
                         d.rack = true;
                         d.pitch = "0.01";
                       },
                       Create, kPitch},
           RefusalCase{"rack pitch 0.011",
                       [](Cgeerdlg& d) {
                         d.rack = true;
                         d.pitch = "0.011";
                       },
                       Create, ""},
           RefusalCase{"rack: 计算参数 needs no pitch", [](Cgeerdlg& d) { d.rack = true; }, ComputeParameters, ""},
       }) {
    SCOPED_TRACE(c.name);
    Cgeerdlg d;
    d.tipRadius = "19.000";
    d.rootRadius = "14.500";
    c.setUp(d);
    EXPECT_EQ(GearRefusal(d, c.button), c.refusal);
  }
}

TEST(GearDialog, ComputeParametersWarnsAboutRefusedRadii) {
  test::DocFixture f;
  Cgeerdlg d;
  d.toothCount = "2";  // ra = (4 + 4) / 2, rf = (4 - 5) / 2
  EXPECT_FALSE(ComputeGearRadii(*f.doc, d));
  EXPECT_EQ(d.tipRadius, "4.000");
  EXPECT_EQ(d.rootRadius, "-0.500");
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].caption, "警告");
  EXPECT_EQ(f.ui.messages[0].text, "参数错误!");
}

// ---- The command ------------------------------------------------------------------------------------

Cgeerdlg& AsGearDialog(DialogRequest& request) {
  Cgeerdlg* dialog = dynamic_cast<Cgeerdlg*>(&request);
  EXPECT_NE(dialog, nullptr);
  return *dialog;
}

TEST(GearCommand, ComputesCreatesAndDrawsTheGear) {
  test::DocFixture f;
  f.ui.AnswerNextDialog([](DialogRequest& request) {
    Cgeerdlg& d = AsGearDialog(request);
    EXPECT_FALSE(d.create(d));  // "创建" before "计算参数": both radii are 0
    d.toothCount = d.teethToDraw = "20";
    d.computeParameters(d);
    return d.create(d);
  });
  EXPECT_TRUE(GearCommand(*f.doc));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "参数错误!");
  const std::vector<ElementRecord> chain = test::StoredChain(*f.doc);
  EXPECT_LT(test::LargestGap(chain, true), 0.001);
  EXPECT_EQ(test::CountArcsOn(chain, {0, 0}, 22.0), 20);
  EXPECT_EQ(f.ui.repaints, 1);
}

TEST(GearCommand, ExitDrawsNothing) {
  test::DocFixture f;
  f.ui.AnswerNextDialog([](DialogRequest& request) {
    AsGearDialog(request).computeParameters(AsGearDialog(request));
    return false;  // "退出"
  });
  EXPECT_FALSE(GearCommand(*f.doc));
  EXPECT_EQ(f.doc->nextSlot, 1);
  EXPECT_EQ(f.ui.repaints, 0);
}

TEST(GearCommand, DrawsTheRackWithItsPitch) {
  test::DocFixture f;
  f.ui.AnswerNextDialog([](DialogRequest& request) {
    Cgeerdlg& d = AsGearDialog(request);
    d.rack = true;
    d.teethToDraw = "3";
    d.computeParameters(d);
    EXPECT_FALSE(d.create(d));
    d.pitch = "6.3";
    return d.create(d);
  });
  EXPECT_TRUE(GearCommand(*f.doc));
  EXPECT_TRUE(f.ui.SawMessage("没有输入齿距!"));
  const std::vector<ElementRecord> chain = test::StoredChain(*f.doc);
  EXPECT_LT(test::LargestGap(chain, false), 0.001);
  EXPECT_EQ(std::count_if(chain.begin(), chain.end(),
                          [](const ElementRecord& e) { return IsArc(e.kind) && e.Radius() == 19.0; }),
            3);
}

}  // namespace
}  // namespace zantor
