// Typed points, values and labels, and the characters the input buffer accepts.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/command_table.h"
#include "editor/keyboard_input.h"
#include "editor/typed_input.h"
#include "editor_test_support.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// One case: the text, whether it is accepted, and the point it gives when it is.
struct PointCase {
  const char* text;
  bool ok;
  Point expected;
};

TEST(ParsePoint, AbsolutePolarExpressionsAndErrors) {
  // Comma, space or both separate the values, and a lone value gives y = 0; Q or q reads radius
  // and angle in degrees, so Q10,90 lands at (0,10). Values may be expressions. Division by zero,
  // a third value, an open bracket or a dangling operator refuse the text.
  const PointCase cases[] = {
      {"10,20", true, {10, 20}},        {"10 20", true, {10, 20}},        {"10, 20", true, {10, 20}},
      {"10", true, {10, 0}},            {"Q10,90", true, {0, 10}},        {"q10 90", true, {0, 10}},
      {"(2+3)*2,4/2", true, {10, 2}},   {"-5,-7.5", true, {-5, -7.5}},    {"0,-20000", true, {0, -20000}},
      {"0,20000", false, {}},           {"20000", false, {}},             {"1/0,1", false, {}},
      {"0/0,1", false, {}},             {"-1/0", false, {}},              {"1,2,3", false, {}},
      {"(1,2", false, {}},              {"1+,2", false, {}},
  };
  for (const PointCase& c : cases) {
    // The base (100,100) plays no part in these absolute cases.
    const PointParse r = ParsePointText(c.text, {100, 100}, 10000.0);
    EXPECT_EQ(r.ok, c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_NEAR(r.point.x, c.expected.x, 1e-12) << c.text;
    EXPECT_NEAR(r.point.y, c.expected.y, 1e-12) << c.text;
    EXPECT_EQ(r.lastPoint, r.point);
  }
}

TEST(ParsePoint, RefusedValuesLeaveTheBaseExceptForTheLimit) {
  // A refused expression leaves the base as the last point, while a value refused only by the
  // limit still becomes the last point.
  EXPECT_EQ(ParsePointText("1/0,0", {1, 2}, 10000).lastPoint, (Point{1, 2}));
  EXPECT_EQ(ParsePointText("0,20000", {1, 2}, 10000).lastPoint, (Point{0, 20000}));
}

TEST(ParsePoint, RelativeInputAddsToTheLastPoint) {
  test::EditorFixture f;
  f.editor.command.lastPoint = {5, 5};  // as a click at (5, 5) leaves it
  // O input adds to the last point and moves it, so the same text gives (6,6) and then (7,7).
  for (const Point expected : {Point{6, 6}, Point{7, 7}}) {
    f.editor.command.inputBuffer = "O1,1";
    ASSERT_EQ(ParsePoint(f.editor), 1);
    EXPECT_EQ(f.editor.command.input, expected);
    EXPECT_EQ(f.editor.command.lastPoint, expected);
  }
}

TEST(ParseNumber, WholeBufferIsOneExpression) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"12.5", 12.5}, {"(3+4)*2/7", 2.0}, {"-3", -3.0}, {"", 0.0}, {"1/0", std::nullopt},
               {"0/0", std::nullopt}, {"-1/0", std::nullopt}, {"1,2", std::nullopt}, {"2*", std::nullopt}};
  // The whole buffer must be one value: an empty buffer counts as 0, and a comma or a trailing
  // operator is refused. ParseNumber puts the value in input.x with y = 0, so 7*3 gives (21,0).
  for (const auto& c : cases) EXPECT_EQ(ParseNumberText(c.text), c.value) << c.text;
  test::EditorFixture f;
  f.editor.command.inputBuffer = "7*3";
  ASSERT_EQ(ParseNumber(f.editor), 1);
  EXPECT_EQ(f.editor.command.input, (Point{21, 0}));
}

TEST(Labels, LinesArcsAndPointsByTheirNumbers) {
  test::EditorFixture f;
  AddLine(*f.doc, 0, 0, 1, 0);   // L1
  AddCircle(*f.doc, 0, 0, 3);    // C0
  AddLine(*f.doc, 0, 1, 1, 1);   // L2
  AddPoint(*f.doc, 4, 4);        // P1
  // Lines count from 1 and circles from 0, each in slot order, so L2 is slot 3, behind C0 in slot
  // 2; P1 is point-table index 0. Case is ignored.
  EXPECT_EQ(FindLabel(*f.doc, "L2").index, 3);
  EXPECT_EQ(FindLabel(*f.doc, "l1").index, 1);
  EXPECT_EQ(FindLabel(*f.doc, "C0").index, 2);
  const LabelTarget p = FindLabel(*f.doc, "p1");
  EXPECT_EQ(p.kind, LabelTarget::Kind::Point);
  EXPECT_EQ(p.index, 0);
  for (const char* missing : {"L99", "C1", "P2", "L", "L-1", "L2x", "X2"})
    EXPECT_EQ(FindLabel(*f.doc, missing).kind, LabelTarget::Kind::None) << missing;
}

TEST(InputBuffer, FilterAndBackspaceKeepTheQuestion) {
  test::EditorFixture f;
  ASSERT_TRUE(StartCommand(f.editor, 44));
  EXPECT_EQ(f.editor.command.inputBuffer, "请导角距离:");
  // The command puts its question in the buffer; x and # are filtered out, and five backspaces
  // against three typed characters stop at the question.
  for (char32_t ch : {U'1', U'x', U'.', U'5', U'#'}) AddInputChar(f.editor, ch);
  EXPECT_EQ(f.editor.command.inputBuffer, "请导角距离:1.5");
  for (int i = 0; i < 5; ++i) AddInputChar(f.editor, kBackspace);
  EXPECT_EQ(f.editor.command.inputBuffer, "请导角距离:");
  f.editor.command.inputBuffer.clear();
  // With the question cleared, 120 digits are cut to the buffer's capacity.
  for (int i = 0; i < 120; ++i) AddInputChar(f.editor, U'1');
  EXPECT_EQ(f.editor.command.inputBuffer.size(), kInputBufferChars);
}

TEST(TypedLabels, PickStepTakesTheLabelOnEnter) {
  test::EditorFixture f;
  for (int i = 0; i < 3; ++i) AddLine(*f.doc, 0, i, 10, i);
  ASSERT_TRUE(StartCommand(f.editor, 14));  // a pick step
  // L99 names no line, so the pick step shows its error prompt and stays at step 1; L3 moves it to
  // step 2.
  for (char32_t ch : {U'L', U'9', U'9', kEnter}) OnChar(f.editor, ch);
  EXPECT_EQ(f.LastPrompt(), "错误！请指定参考直线:");
  EXPECT_EQ(f.editor.command.step, 1);
  for (char32_t ch : {U'L', U'3', kEnter}) OnChar(f.editor, ch);
  EXPECT_EQ(f.LastPrompt(), "请输入距离:");  // line 3 was taken as the reference
  EXPECT_EQ(f.editor.command.step, 2);
}

// T sends the job only from an idle command line; typed into a value ("sqrt(2)") it stays text.
TEST(HotLetters, TSendsTheJobOnlyWhenNoStepTakesText) {
  test::EditorFixture f;
  OnChar(f.editor, U't');
  EXPECT_TRUE(f.ui.SawMessage("请定义加工工艺."));
  f.ui.messages.clear();
  ASSERT_TRUE(StartCommand(f.editor, 1));  // the line's first point
  // Command 1 takes text, so all four letters go to the buffer and no message appears.
  for (char32_t ch : {U's', U'q', U'r', U't'}) OnChar(f.editor, ch);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.editor.command.commandNumber, 1);
}

}  // namespace
}  // namespace zantor
