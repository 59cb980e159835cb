// The dialogs "多遍切割" and "修改加工参数": the keypad, the opening values, the automatic offsets, the
// checks of "确认" and the greedy split of the pass parameters into ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cam/pass_plan_dialogs.h"
#include "support/test_support.h"

namespace zantor {
namespace {

// Supplies only the document and the recorded messages of `test::DocFixture`.
class PassPlanDialogTest : public ::testing::Test, public test::DocFixture {};

// Each case opens a fresh dialog, picks `target` as the keypad's edit, then presses `keys` in
// order.
struct KeypadCase {
  const char* name;
  std::vector<std::string> keys;  // "修改" names the edit by its field; other keys are keypad keys
  KeypadField target;
  std::string shown;  // what the target edit shows afterwards
};

TEST_F(PassPlanDialogTest, KeypadWritesIntoTheEditOfTheLastModifyButton) {
  // A new entry replaces the opening "0". Keys that are not on the keypad, here "-", ".", "x" and
  // "12", are ignored. Typing stops at nine characters.
  const KeypadCase cases[] = {
      {"digits replace the text", {"1", "2"}, KeypadField::PassCount, "12"},
      {"back deletes the last digit", {"1", "2", "←", "5"}, KeypadField::PassCount, "15"},
      {"back on an empty entry empties the edit", {"←"}, KeypadField::BaseOffset, ""},
      {"nine characters at most", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}, PassOffsetField(3),
       "123456789"},
      {"only keys of the keypad", {"7", "-", ".", "x", "12"}, KeypadField::CutOffOffset, "7"},
  };
  for (const KeypadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Cduobqgdlg dialog = OpenMultiPassDialog(*doc);
    ChooseKeypadTarget(dialog, c.target);
    for (const std::string& key : c.keys) PressKeypad(dialog, key);
    EXPECT_EQ(KeypadFieldText(dialog, c.target), c.shown);
  }

  // A new "修改" starts from an empty entry and leaves the edit before it alone; without one the keypad
  // writes nowhere.
  Cduobqgdlg dialog = OpenMultiPassDialog(*doc);
  // No target has been chosen yet, so the key changes nothing and `passCount` keeps its opening
  // "0".
  PressKeypad(dialog, "4");
  EXPECT_EQ(dialog.passCount, "0");
  ChooseKeypadTarget(dialog, KeypadField::PassCount);
  PressKeypad(dialog, "3");
  // Switching targets leaves the count at "3". The next "9" replaces the offset's "0" instead of
  // appending, because the entry restarts empty.
  ChooseKeypadTarget(dialog, PassOffsetField(0));
  EXPECT_EQ(dialog.passOffsets[0], "0");
  PressKeypad(dialog, "9");
  EXPECT_EQ(dialog.passCount, "3");
  EXPECT_EQ(dialog.passOffsets[0], "9");
}

TEST_F(PassPlanDialogTest, OpensOnThePlanWithTheBaseOffsetAndTheParametersOfEachPass) {
  Cduobqgdlg fresh = OpenMultiPassDialog(*doc);
  EXPECT_EQ(fresh.punchDie, 0);
  EXPECT_EQ(fresh.cutOffChoice, -1) << "no plan: nothing chosen";

  doc->passCount = 3;
  doc->punchDieMode = 1;
  doc->cutOffMode = 1;
  // Eleven entries: the ten passes, shown in `passOffsets[0..9]`, then the cut-off compensation at
  // index 10, shown as `cutOffOffset`.
  doc->passOffsetUm = {140, 130, 100, 0, 0, 0, 0, 0, 0, 7, 125};
  doc->pathOffsetUm[0] = 95.5;
  doc->passParams[1][0] = 40;
  doc->passParams[1][1] = 6;
  doc->passParams[1][9] = 12;
  // `passParameters` reads "width  interval  tubes  feed". The third figure is 3 here, the number
  // of set bits in 0b1011, and 2 for 0b110 in a later test. The feed comes from
  // `passParams[k][9]`.
  doc->powerTubeMask[1] = 0b1011;
  const Cduobqgdlg dialog = OpenMultiPassDialog(*doc);
  EXPECT_EQ(dialog.passCount, "3");
  EXPECT_EQ(dialog.punchDie, 1);
  EXPECT_EQ(dialog.cutOffChoice, 1);
  EXPECT_EQ(dialog.passOffsets[0], "140");
  EXPECT_EQ(dialog.passOffsets[9], "7");
  EXPECT_EQ(dialog.cutOffOffset, "125");
  EXPECT_EQ(dialog.baseOffset, "95.500000 ");
  EXPECT_EQ(dialog.passParameters[1], "40  6  3  12");
  EXPECT_EQ(dialog.passParameters[0], "0  0  0  0");
}

TEST_F(PassPlanDialogTest, AutoOffsetsFillThePassesOrAskForPunchOrDie) {
  Cduobqgdlg dialog = OpenMultiPassDialog(*doc);
  dialog.passOffsets.fill("33");
  dialog.passCount = "4";
  dialog.baseOffset = "100.000000 ";
  dialog.cutOffOffset = "9";
  // No punch or die is chosen, so the dialog reports it and resets every pass offset to "0",
  // overwriting the "33"s.
  FillAutoPassOffsets(*doc, dialog);
  EXPECT_TRUE(ui.SawMessage("凸凹模必须选择!"));
  EXPECT_EQ(ui.messages.back().caption, "提示");
  for (const std::string& text : dialog.passOffsets) EXPECT_EQ(text, "0");

  dialog.punchDie = 2;
  // Die, four passes, base 100: the offsets come out 145, 115, 105, 100 and later passes 0, and
  // the cut-off offset is kept. For a punch the first pass is 150 and the cut-off becomes 130.
  FillAutoPassOffsets(*doc, dialog);
  const std::vector<std::string> die(dialog.passOffsets.begin(), dialog.passOffsets.begin() + 5);
  EXPECT_EQ(die, (std::vector<std::string>{"145", "115", "105", "100", "0"}));
  EXPECT_EQ(dialog.cutOffOffset, "9") << "a die keeps its cut-off compensation";

  dialog.punchDie = 1;
  FillAutoPassOffsets(*doc, dialog);
  EXPECT_EQ(dialog.passOffsets[0], "150");
  EXPECT_EQ(dialog.cutOffOffset, "130");
}

// `confirm` checks punch/die first, then the cut-off choice, then the pass count. Each refusal
// uses the same caption and leaves the document's plan untouched.
TEST_F(PassPlanDialogTest, ConfirmShowsTheRefusalAndStoresNothingUntilThePlanIsWhole) {
  Cduobqgdlg dialog = OpenMultiPassDialog(*doc);
  dialog.passCount = "3";
  EXPECT_FALSE(dialog.confirm(dialog));
  EXPECT_TRUE(ui.SawMessage("凸凹模必须选择!"));
  dialog.punchDie = 1;
  EXPECT_FALSE(dialog.confirm(dialog));
  EXPECT_TRUE(ui.SawMessage("是否一次切断必须选择!"));
  dialog.cutOffChoice = 0;
  dialog.passCount = "";  // emptied with "←"
  EXPECT_FALSE(dialog.confirm(dialog));
  EXPECT_TRUE(ui.SawMessage("切割次数错误!"));
  for (const auto& m : ui.messages) EXPECT_EQ(m.caption, "提示");
  EXPECT_EQ(doc->punchDieMode, 0);

  // The texts of the edits become the numbers of the plan.
  dialog.passCount = "3";
  // Passes 4 to 10 get no text here and are stored as 0; the cut-off goes to index 10.
  dialog.passOffsets = {"140", "130", "100"};
  dialog.cutOffOffset = "130";
  EXPECT_TRUE(dialog.confirm(dialog));
  EXPECT_EQ(std::vector<int32_t>(doc->passOffsetUm.begin(), doc->passOffsetUm.end()),
            (std::vector<int32_t>{140, 130, 100, 0, 0, 0, 0, 0, 0, 0, 130}));
  EXPECT_EQ(doc->passCount, 3);
  EXPECT_EQ(doc->punchDieMode, 1);
}

// `widthTicks` and `intervalTicks` are the four checkboxes the opening value is split into.
// `widthStored` and `intervalStored` are the sums of the ticked values after
// `StorePassParameters`.
struct SplitCase {
  int32_t width, interval;
  std::array<bool, 4> widthTicks, intervalTicks;
  int32_t widthStored, intervalStored;  // the sums "确认" stores back
};

TEST_F(PassPlanDialogTest, ParametersSplitGreedilyIntoTicksAndStoreTheirSums) {
  // 60 and 15 tick everything, so larger values such as 100 and 20 are capped at those sums. 50
  // takes ticks 0 and 1 for 48, and the remaining 2 matches no tick. 3, 0 and negative values tick
  // nothing and store 0.
  const SplitCase cases[] = {
      {40, 6, {true, false, true, false}, {false, true, true, false}, 40, 6},
      {60, 15, {true, true, true, true}, {true, true, true, true}, 60, 15},
      {50, 9, {true, true, false, false}, {true, false, false, true}, 48, 9},  // 2 is no tick
      {3, 0, {false, false, false, false}, {false, false, false, false}, 0, 0},
      {100, 20, {true, true, true, true}, {true, true, true, true}, 60, 15},
      {-8, -1, {false, false, false, false}, {false, false, false, false}, 0, 0},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " / " << c.interval);
    doc->passParams[4][0] = c.width;
    doc->passParams[4][1] = c.interval;
    const Cjiagcsdlg dialog = OpenPassParametersDialog(*doc, 4);
    EXPECT_EQ(dialog.width, c.widthTicks);
    EXPECT_EQ(dialog.interval, c.intervalTicks);
    ASSERT_TRUE(StorePassParameters(*doc, dialog));
    EXPECT_EQ(doc->passParams[4][0], c.widthStored);
    EXPECT_EQ(doc->passParams[4][1], c.intervalStored);
  }
}

TEST_F(PassPlanDialogTest, ParametersStoreTubesAndFeedAndRefuseAFeedThatIsNoWholeNumber) {
  doc->powerTubeMask[2] = 0b10000001;
  doc->passParams[2][9] = 7;
  Cjiagcsdlg dialog = OpenPassParametersDialog(*doc, 2);
  EXPECT_EQ(dialog.powerTubes, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
  EXPECT_EQ(dialog.feed, "7");

  // Each rejected feed shows the integer message and leaves `passParams[2][9]` at 7. A negative
  // whole number such as -3 is accepted.
  for (const char* feed : {"1.5", "abc", "", "1e12"}) {
    SCOPED_TRACE(feed);
    dialog.feed = feed;
    EXPECT_FALSE(dialog.confirm(dialog));
    EXPECT_EQ(ui.messages.back().text, "进给必须是整数!");
    EXPECT_EQ(doc->passParams[2][9], 7);
  }
  dialog.feed = "-3";
  // Tubes 1 and 2 give mask 0b110, and width ticks 1 and 3 sum to 20. Bit 0 of the mask maps to
  // the first tube, as 0b10000001 showed on opening.
  dialog.powerTubes = {false, true, true, false, false, false, false, false};
  dialog.width = {false, true, false, true};
  ASSERT_TRUE(dialog.confirm(dialog));
  EXPECT_EQ(doc->passParams[2][9], -3);
  EXPECT_EQ(doc->passParams[2][0], 20);
  EXPECT_EQ(doc->powerTubeMask[2], 0b110);
  EXPECT_EQ(PassParameterText(*doc, 2), "20  0  2  -3");
}

TEST_F(PassPlanDialogTest, CommandWritesTheUndoHistoryOnlyWhenSomethingWasStored) {
  // No dialog answer is queued, so the command is cancelled: it returns false and writes no undo
  // file.
  EXPECT_FALSE(MultiPassCommand(*doc));  // cancelled
  EXPECT_FALSE(std::filesystem::exists(doc->programDir / "temp" / "1.dgr"));

  // The queued answer sets two die passes and confirms. The command then stores the plan and
  // writes `temp/1.dgr` under the program directory.
  ui.AnswerNextDialog([](DialogRequest& request) {
    auto& dialog = dynamic_cast<Cduobqgdlg&>(request);
    dialog.passCount = "2";
    dialog.punchDie = 2;
    return dialog.confirm(dialog);
  });
  EXPECT_TRUE(MultiPassCommand(*doc));
  EXPECT_EQ(doc->passCount, 2);
  EXPECT_EQ(doc->punchDieMode, 2);
  EXPECT_TRUE(std::filesystem::exists(doc->programDir / "temp" / "1.dgr"));
}

}  // namespace
}  // namespace zantor
