// The numbered commands and their common start handler.
#include "editor/command_table.h"

#include <array>

#include "editor/command_families.h"
#include "editor/command_state.h"
#include "editor/view_commands.h"

namespace zantor {
namespace {

using S = StartRule;

// Fields not given here keep the CommandRow defaults: no pick, never ignored, first step 1, no
// selection prompt, no question and no property page.
CommandRow Row(int32_t number, std::string_view menu, std::string_view prompt, std::string_view title, S start) {
  CommandRow row;
  row.number = number;
  row.menuText = menu;
  row.firstPrompt = prompt;
  row.title = title;
  row.start = start;
  return row;
}

// Each modifier takes the row by value and returns the changed copy, so they nest, as in
// Again(Pick(Row(...))).
CommandRow Pick(CommandRow row) {
  row.pick = true;
  return row;
}

CommandRow IgnoredWhile(CommandRow row, int32_t number) {
  row.ignoredWhile = number;
  return row;
}

// Choosing the command again while it runs does nothing. For example, choosing the point command
// (10) during 10 keeps the running command as it is.
CommandRow Again(CommandRow row) { return IgnoredWhile(row, row.number); }

// Only the spiral, cycloid and involute rows (35 to 37) start at step 2.
CommandRow FirstStep(CommandRow row, int32_t step) {
  row.firstStep = step;
  return row;
}

CommandRow WithSelection(CommandRow row, std::string_view prompt) {
  row.selectionPrompt = prompt;
  return row;
}

// Rows with a question (44 and 46) have empty prompt and title; the question stands in for the
// prompt.
CommandRow Question(CommandRow row, std::string_view question) {
  row.bufferQuestion = question;
  return row;
}

// highlightOff defaults to false; only the rectangle row turns the highlight off.
CommandRow Page(CommandRow row, int32_t page, bool highlightOff = false) {
  row.propertyPage = page;
  row.highlightOff = highlightOff;
  return row;
}

// Row n must sit at index n - 1 because FindCommandRow indexes directly, and the array size must
// equal the highest number. Row 43 (chamfer) is ignored while 45 (fillet) runs.
const std::array<CommandRow, 54> kRows = {
    Row(1, "两点连线(&D)", "请输入直线起点坐标:", "  两点画直线", S::Begin),
    Row(2, "水平线(&H)", "请输入直线起点坐标:", "  画水平线", S::Reset),
    Row(3, "垂直线(&V)", "指定直线起点坐标:", "  画垂直线", S::Reset),
    Row(4, "圆心、半径(&R)", "指定圆心坐标:", "  圆心半径画圆", S::Begin),
    Row(5, "圆弧(&R)", "请指定圆弧起点坐标:", "  三点画圆弧", S::Begin),
    Page(Row(6, "长方形(&R)", "请输入长方形起始角坐标:", "  画矩形", S::Reset), kPageRectangle, true),
    Page(Row(7, "正多边形(&M)", "请指定中心点(或底边起点)坐标:", "  画正多边形", S::Begin), kPagePolygon),
    Row(8, "椭圆(&E)", "请指定中心点坐标:", "  画椭圆", S::Begin),
    Row(9, "连续线(&P)", "请指定第一点坐标:", "  画连续直线段", S::Begin),
    Again(Row(10, "点(&D)", "指定点坐标:", "  画点", S::Reset)),
    Row(11, "起点、角度、长度(&L)", "请指定起点坐标:", " 起点角度长度画直线", S::Begin),
    Row(12, "点、角度、距离(&J)", "请指定参考点坐标:", "  点法式画直线", S::Begin),
    Row(13, "起点、直线、角度(&Q)", "请指定起点坐标:", "  线角式画直线", S::Begin),
    Again(Pick(Row(14, "直线、距离、平行线(&P)", "请指定参考直线:", "  画平行线", S::Begin))),
    Pick(Row(15, "直线、直线、角平分(&F)", "请指定第一条直线:", "  角平分线", S::Begin)),
    Pick(Row(16, "直线、角度、圆切线(&Z)", "请指定参考直线:", "  线角圆切线", S::Begin)),
    Row(17, "角度、圆、切线(&Y)", "请输入角度:", "  角圆切线", S::Begin),
    Again(Pick(Row(18, "圆、圆、切线(&M)", "请指定第一个圆:", "  圆圆切线", S::Begin))),
    Again(Row(19, "起点、圆、切线(&G)", "请指定起点坐标:", "  点圆切线", S::Begin)),
    Row(20, "圆心、一点(&1)", "请指定圆心坐标:", "  圆心点画圆", S::Begin),
    Row(21, "两点(&2)", "请指定圆上第一点坐标:", "  两点成直径画圆", S::Begin),
    Row(22, "三点(&3)", "请指定圆上第一点坐标:", "  三点画圆", S::Begin),
    Pick(Row(23, "圆、距离、同心(&T)", "请指定一个圆:", "  同心圆", S::Begin)),
    Row(24, "点、点、半径(&D)", "请指定圆上第一点坐标:", "  两点半径圆", S::Begin),
    Row(25, "圆心、圆、切圆(&X)", "请指定圆心坐标:", "  圆心圆切圆", S::Begin),
    Again(Row(26, "点、线、半径切圆(&L)", "请输入圆上一点坐标:", "  点半径线切圆", S::Begin)),
    Again(Row(27, "点、圆、半径切圆(&Y)", "请输入圆上一点坐标:", "  点半径圆切圆", S::Begin)),
    Row(28, "点、切点、线、切圆(&Q)", "请输入圆上一点坐标:", "  点切点线切圆", S::Begin),
    Row(29, "点、切点、圆、切圆(&P)", "请输入圆上一点坐标:", "  点切点圆切圆", S::Begin),
    Again(Pick(Row(30, "线、线、切圆(&I)", "请指定第一条直线:", "  线线半径切圆", S::Begin))),
    Row(31, "圆心、线、切圆", "请指定圆心坐标:", "  圆心线切圆", S::Begin),
    Again(Pick(Row(32, "线、圆、切圆(&J)", "请指定一条直线:", "  线圆切圆", S::Begin))),
    Again(Pick(Row(33, "圆、圆、切圆(&M)", "请指定第一个圆:", "  圆圆半径切圆", S::Begin))),
    Pick(Row(34, "三切圆(&S)", "请指定第一个对象:", "  三切圆", S::Begin)),
    FirstStep(Row(35, "螺线(&L)", "半径:", "  螺线", S::Begin), 2),
    FirstStep(Row(36, "摆线(&B)", "半径:", "  摆线", S::Begin), 2),
    FirstStep(Row(37, "渐开线(&J)", "半径:", "  渐开线", S::Begin), 2),
    Row(38, "齿轮(&Z)", "", "  齿轮", S::Custom),
    Row(39, "样条曲线(&Y)", "", "  样条曲线", S::Custom),
    Row(40, "参数曲线(&S)", "", "  参数曲线", S::Custom),
    Row(41, "标注(&A)", "请选择标注起点:", "  标注", S::Reset),
    Row(42, "修剪(&T)", "请选择要修剪的图素:", "  裁剪", S::Reset),
    IgnoredWhile(Pick(Row(43, "倒直角(&F)", "请选择导角位置:", "  倒直角", S::Reset)), 45),
    Question(Row(44, "全倒直角(&A)", "", "", S::Reset), "请导角距离:"),
    Again(Pick(Row(45, "倒圆角(&C)", "请选择过渡位置:", "  倒圆角", S::Reset))),
    Again(Question(Row(46, "全倒圆角(&L)", "", "", S::Reset), "请输入过渡圆半径:")),
    Pick(Row(47, "偏移(&Q)", "请选择要偏移的对象:", "  对象偏移", S::Reset)),
    WithSelection(Pick(Row(48, "平移(&P)", "选择平移对象:", "  对象平移", S::NoReset)), "指定平移基点(X,Y)(或位移(D)):"),
    Again(WithSelection(Pick(Row(49, "旋转(&X)", "选择旋转对象:", "  对象旋转", S::NoReset)), "指定旋转基点坐标(X,Y):")),
    Pick(Row(50, "缩放(&S)", "请缩放对象:", "  对象缩放", S::Reset)),
    WithSelection(Pick(Row(51, "镜像(&I)", "请选择镜像对象:", "  对象镜像", S::NoReset)), "指定镜面线的第一点(X,Y):"),
    Row(52, "局部放大(&F)", "", "  窗口局部放大", S::ViewToggle),
    Row(53, "加工路径(&P)", "请输入穿丝点坐标:", "", S::Custom),
    Pick(Row(54, "打断(&D)", "请选择需要打断的对象:", "", S::Reset)),
};

}  // namespace

std::span<const CommandRow> CommandRows() { return kRows; }

const CommandRow* FindCommandRow(int32_t number) {
  // The lookup is a range check followed by direct indexing, not a search. For example, 53 gives
  // kRows[52].
  if (number < 1 || number > static_cast<int32_t>(kRows.size())) return nullptr;
  return &kRows[number - 1];
}

bool StartCommand(Editor& editor, int32_t number) {
  const CommandRow* row = FindCommandRow(number);
  if (!row) return false;
  CommandState& c = editor.command;
  // Returns true without touching any state. For example, choosing 45 while 45 runs, or 43 while
  // 45 runs, leaves the running command untouched.
  if (row->ignoredWhile != 0 && c.commandNumber == row->ignoredWhile) return true;

  // Begin empties the shown candidates before resetting, while Reset keeps their entities. NoReset
  // keeps the selection. ViewToggle and Custom return before any prompt, step or title is set.
  switch (row->start) {
    case S::Begin: BeginCommand(editor); break;
    case S::Reset: ResetCommand(editor); break;
    case S::NoReset: break;
    case S::ViewToggle: ToggleWindowZoom(editor); return true;
    case S::Custom: return StartCustomCommand(editor, number);
  }

  // For move, rotate and mirror with objects already selected, the object step is skipped. The
  // command opens at the base-point step with the selection prompt.
  const bool toBasePoint = row->start == S::NoReset && !editor.doc.selectionList.empty();
  if (!row->bufferQuestion.empty()) {
    // The question becomes the start of the input buffer and is echoed after the current prompt
    // instead of starting a new prompt line.
    c.inputBuffer = row->bufferQuestion;
    Echo(editor, c.inputBuffer);
  } else {
    PrintPrompt(editor, std::string(toBasePoint ? row->selectionPrompt : row->firstPrompt));
  }
  // The session is installed only after the prompt is printed.
  EnterCommand(editor, number, toBasePoint ? kTransformBasePointStep : row->firstStep);
  if (row->pick && !toBasePoint) {  // the object steps of move, rotate and mirror pick too
    c.pickMode = 1;
    // The previous pick is cleared so the first step cannot reuse an entity from the last command.
    c.pickedSlot = -1;
  }
  // Rows with an empty title (44, 46 and 54) leave status pane 1 as it was.
  if (!row->title.empty()) SetCommandTitle(editor, std::string(row->title));
  if (row->highlightOff) editor.feedback.highlightOn = 0;
  // Only the rectangle and polygon rows open a property page.
  if (row->propertyPage != 0) ShowProperties(editor, row->propertyPage);
  return true;
}

}  // namespace zantor
