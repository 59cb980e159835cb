// The menu dispatch: numbered commands through StartCommand, the others through their handlers.
#include "editor/menu_commands.h"

#include "cam/contour_check.h"
#include "cam/upper_lower.h"
#include "controller/transfer_commands.h"
#include "controller/wireless_commands.h"
#include "editor/advanced_commands.h"
#include "editor/command_families.h"
#include "editor/command_state.h"
#include "editor/command_table.h"
#include "editor/controller_commands.h"
#include "editor/editing_commands.h"
#include "editor/file_menu_commands.h"
#include "editor/history_commands.h"
#include "editor/measure_commands.h"
#include "editor/preview_command.h"
#include "editor/selection_commands.h"
#include "editor/snapping.h"
#include "editor/taper_commands.h"
#include "editor/view_commands.h"
#include "files/file_commands.h"
#include "files/import_commands.h"
#include "files/system_parameters.h"
#include "geometry/unit_conversion.h"
#include "technology/process_dialog.h"

namespace zantor {
namespace {

using Handler = MenuResult (*)(Editor&);

// A menu text and its handler; a null handler marks an item that exists but has no command here.
struct MenuAction {
  std::string_view text;
  Handler run;
};

MenuResult Done() { return MenuResult::Done; }

// Commands that load a drawing ask before they replace one, end the running command and frame what
// they loaded; the loaded drawing is the lower contour, and the upper contour of the drawing before is
// dropped.
MenuResult Load(Editor& editor, bool (*load)(Document&)) {
  // When this returns false, nothing else happens, and the running command is left as it was.
  if (!MayReplaceDrawing(editor)) return MenuResult::Done;
  ResetCommand(editor);
  // A failed or cancelled load keeps the old drawing; the running command has already been reset.
  if (!load(editor.doc)) return MenuResult::Done;
  // Contour view 0 is set and the upper contour is cleared before framing, so ShowAll frames only
  // what was loaded.
  editor.doc.contourView = 0;
  ClearUpperContour(editor.doc);
  ShowAll(editor);
  return MenuResult::Done;
}

// Searched in order by exact plain text, and only after the command table, so an entry whose text
// matches a numbered row is never reached. Several entries reset the running command before acting
// on the drawing or a port. "选择区域" and "选择窗口" share one handler, and the null entries report
// NotProvided. The lambdas capture nothing, so each converts to the plain function pointer
// Handler.
const MenuAction kActions[] = {
    {"新建文件", [](Editor& e) { NewDrawingCommand(e); return Done(); }},
    {"打开文件", [](Editor& e) { return Load(e, OpenCommand); }},
    {"读入DXF文件", [](Editor& e) { return Load(e, ImportDxfCommand); }},
    {"读入3B程序", [](Editor& e) { return Load(e, Import3BCommand); }},
    {"保存文件", [](Editor& e) { SaveCommand(e.doc); return Done(); }},
    {"另存文件", [](Editor& e) { SaveAsCommand(e.doc); return Done(); }},
    {"系统参数", [](Editor& e) { EditSystemParameters(e.doc); return Done(); }},
    {"退出", [](Editor& e) { return ExitCommand(e) == ExitDecision::Stay ? MenuResult::Done : MenuResult::Quit; }},
    {"取消操作", [](Editor& e) { UndoCommand(e); return Done(); }},
    {"重复操作", [](Editor& e) { RedoCommand(e); return Done(); }},
    {"删除", [](Editor& e) { StartDeleteCommand(e); return Done(); }},
    {"清空", [](Editor& e) { ClearAllCommand(e); return Done(); }},
    {"检查轮廓", [](Editor& e) { ResetCommand(e); CheckContours(e.doc); return Done(); }},
    {"选择区域", [](Editor& e) { StartWindowSelection(e); return Done(); }},
    {"选择窗口", [](Editor& e) { StartWindowSelection(e); return Done(); }},
    {"窗口平移", [](Editor& e) { TogglePan(e); return Done(); }},
    {"窗口缩放", [](Editor& e) { ToggleDragZoom(e); return Done(); }},
    {"显示所有图素", [](Editor& e) { ShowAll(e); return Done(); }},
    {"坐标轴", [](Editor& e) { ToggleAxes(e); return Done(); }},
    {"捕捉", [](Editor& e) { ToggleSnap(e); return Done(); }},
    {"图形标号", [](Editor& e) { ToggleLabels(e); return Done(); }},
    {"显示叉点", [](Editor& e) { ToggleCrossPoints(e); return Done(); }},
    {"英制转公制", [](Editor& e) { ResetCommand(e); ConvertImperialToMetric(e.doc); return Done(); }},
    {"公制转英制", [](Editor& e) { ResetCommand(e); ConvertMetricToImperial(e.doc); return Done(); }},
    {"自动修剪", [](Editor& e) { AutoTrimCommand(e); return Done(); }},
    {"点、线距离", [](Editor& e) { StartPointLineDistanceCommand(e); return Done(); }},
    {"点点距离及夹角", [](Editor& e) { StartPointDistanceCommand(e); return Done(); }},
    {"线、线夹角", [](Editor& e) { StartLineAngleCommand(e); return Done(); }},
    {"计算面积", [](Editor& e) { StartCutAreaCommand(e); return Done(); }},
    {"删除轮廓", [](Editor& e) { StartDeleteContourCommand(e); return Done(); }},
    {"加工预览", [](Editor& e) { MachiningPreviewCommand(e); return Done(); }},
    {"查看下轮廓", [](Editor& e) { ViewLowerContourCommand(e); return Done(); }},
    {"查看上轮廓", [](Editor& e) { ViewUpperContourCommand(e); return Done(); }},
    {"打印", [](Editor& e) { PrintCommand(e); return Done(); }},
    {"生成3B文件", [](Editor& e) { GenerateProgramCommand(e); return Done(); }},
    {"加工工艺", [](Editor& e) { ResetCommand(e); DefineProcess(e.doc); return Done(); }},
    {"多次切割参数", [](Editor& e) { MultiPassParametersCommand(e); return Done(); }},
    {"清角深度", [](Editor& e) { ClearCornerDepthCommand(e); return Done(); }},
    {"反切位置", [](Editor& e) { DefineCutBack(e); return Done(); }},
    {"清除反切位置", [](Editor& e) { ClearCutBackCommand(e); return Done(); }},
    {"特殊补偿段", [](Editor& e) { DefineSpecialSegments(e); return Done(); }},
    {"清除加工路径", [](Editor& e) { ClearPathsCommand(e); return Done(); }},
    {"全斜度", [](Editor& e) { DefineWholeTaperCommand(e); return Done(); }},
    {"单段斜度", [](Editor& e) { DefineSegmentTaperCommand(e); return Done(); }},
    {"清除斜度", [](Editor& e) { ClearTaperCommand(e); return Done(); }},
    {"生成锥度轮廓", [](Editor& e) { GenerateTaperContourCommand(e); return Done(); }},
    {"形成锥度", [](Editor& e) { FormTaperOffsetCommand(e); return Done(); }},
    {"对应起点", [](Editor& e) { PickCorrespondenceStartCommand(e); return Done(); }},
    {"上下轮廓对应", [](Editor& e) { MatchCorrespondenceCommand(e); return Done(); }},
    {"交换上下轮廓", [](Editor& e) { ExchangeContoursCommand(e); return Done(); }},
    {"单向", [](Editor& e) { DefineOneWayCommand(e); return Done(); }},
    {"清除单向", [](Editor& e) { ClearOneWayCommand(e); return Done(); }},
    {"拐角标记", nullptr},
    {"清角标记", nullptr},
    {"暂停点", nullptr},
    {"路径阵列复制", nullptr},
    {"切入圆弧", nullptr},
    {"无线传输", [](Editor& e) { ResetCommand(e); WirelessTransferCommand(e.doc); return Done(); }},
    {"同步传输", [](Editor& e) { ResetCommand(e); TransferWindowCommand(e.doc, e.port, TransferMode::Sync); return Done(); }},
    {"应答传输", [](Editor& e) { ResetCommand(e); TransferWindowCommand(e.doc, e.port, TransferMode::Answer); return Done(); }},
    {"开始传送", [](Editor& e) { ResetCommand(e); StartTransferCommand(e.doc, e.port); return Done(); }},
    {"送控制台", [](Editor& e) { SendToControllerCommand(e); return Done(); }},
};

// Linear search; the first entry with matching text wins.
const MenuAction* FindAction(std::string_view plain) {
  for (const MenuAction& action : kActions)
    if (action.text == plain) return &action;
  return nullptr;
}

// Each row's menu text is reduced the same way as the caller's text, so a text with or without "&"
// and an accelerator matches the same row.
const CommandRow* FindMenuRow(std::string_view plain) {
  for (const CommandRow& row : CommandRows())
    if (PlainMenuText(row.menuText) == plain) return &row;
  return nullptr;
}

}  // namespace

std::string PlainMenuText(std::string_view text) {
  // Everything from the first tab on is dropped, so "新建文件(&N)\tCtrl+N" becomes "新建文件(&N)"; a text
  // without a tab stays whole.
  text = text.substr(0, text.find('\t'));
  const size_t accelerator = text.find("(&");
  // The suffix is cut only when "(&" occurs and the text ends with ")": "长方形(&R)" becomes "长方形",
  // while "A(&B) C" is not cut and later becomes "A(B) C".
  if (accelerator != std::string_view::npos && text.ends_with(")")) text = text.substr(0, accelerator);
  std::string plain;
  // Every remaining & is removed, so an escaped "&&" loses both characters.
  for (char ch : text)
    if (ch != '&') plain += ch;
  return plain;
}

bool MenuCommandAvailable(std::string_view text) {
  const std::string plain = PlainMenuText(text);
  // A numbered row counts as available when it starts by a custom rule or a view toggle, or when a
  // session can be made for its number; the session made for this check is discarded.
  if (const CommandRow* row = FindMenuRow(plain))
    return row->start == StartRule::Custom || row->start == StartRule::ViewToggle ||
           MakeCommandSession(row->number) != nullptr;
  // Texts without a command row need an action entry with a handler.
  const MenuAction* action = FindAction(plain);
  return action && action->run;
}

MenuResult RunMenuCommand(Editor& editor, std::string_view text) {
  const std::string plain = PlainMenuText(text);
  // Command-table rows take precedence; when StartCommand returns false, the result is
  // NotProvided.
  if (const CommandRow* row = FindMenuRow(plain))
    return StartCommand(editor, row->number) ? MenuResult::Done : MenuResult::NotProvided;
  const MenuAction* action = FindAction(plain);
  // Unknown only when neither table knows the text.
  if (!action) return MenuResult::Unknown;
  // A null handler gives NotProvided without running anything.
  return action->run ? action->run(editor) : MenuResult::NotProvided;
}

}  // namespace zantor
