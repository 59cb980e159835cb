#include "app/menu_tables.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QProcess>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/side_panels.h"
#include "cam/contour_check.h"
#include "editor/advanced_commands.h"
#include "editor/command_state.h"
#include "editor/editing_commands.h"
#include "editor/file_menu_commands.h"
#include "editor/history_commands.h"
#include "editor/measure_commands.h"
#include "editor/preview_command.h"
#include "editor/selection_commands.h"
#include "editor/snapping.h"
#include "editor/view_commands.h"
#include "files/file_commands.h"
#include "files/import_commands.h"
#include "files/system_parameters.h"
#include "geometry/unit_conversion.h"

namespace zantor {
namespace {

const char kWebsite[] = "https://www.zantor.example/";

MenuItem Menu(const char* text) { return {ItemKind::Menu, text}; }
MenuItem Sub(const char* text) { return {ItemKind::Submenu, text}; }
MenuItem End() { return {ItemKind::SubmenuEnd}; }
MenuItem Sep() { return {ItemKind::Separator}; }
MenuItem Cmd(const char* text, int command) { return {ItemKind::Action, text, "", command}; }
MenuItem Do(const char* text, Handler handler, const char* shortcut = "") {
  return {ItemKind::Action, text, shortcut, 0, handler};
}
MenuItem Check(const char* text, Handler handler, CheckQuery checked) {
  return {ItemKind::Action, text, "", 0, handler, checked};
}
/// An item whose command is not built yet: shown disabled.
MenuItem Later(const char* text) { return {ItemKind::Action, text}; }
/// An item that stands in an earlier menu too: both show the same action.
MenuItem Shared(const char* text) { return {ItemKind::Action, text}; }
/// An item that has no command at all.
MenuItem Off(const char* text) { return {ItemKind::Action, text, "", 0, nullptr, nullptr, true}; }

Editor& Ed(CMainFrame& f) { return f.EditorCore(); }

void ToggleBar(QWidget* bar) { bar->setVisible(!bar->isVisible()); }

/// "计算器(&C)": a calculator program of the desktop, else the calculator page of the left panel.
void StartCalculator(CMainFrame& f) {
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"})
    if (QProcess::startDetached(QString::fromLatin1(program), {})) return;
  f.PropertyBar()->show();
  f.SideTabs()->setCurrentWidget(f.Calculator());
}

/// "操作说明(&M)": the help page of the program folder, else the one installed beside the program.
void OpenHelp(CMainFrame& f) {
  const std::filesystem::path relative = std::filesystem::path("HLP") / "hlp.html";
  std::filesystem::path help = f.Doc().programDir / relative;
  if (!std::filesystem::exists(help))
    help = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / relative;
  if (!std::filesystem::exists(help) ||
      !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(help.string()))))
    f.Doc().ui->MessageBox("提示", "找不到帮助文件 " + help.string(), MessageButtons::Ok, MessageIcon::None);
}

}  // namespace

const std::vector<MenuItem>& MenuItems() {
  static const std::vector<MenuItem> items = {
      Menu("文件(&F)"),
      Do("新建文件(&N)", [](CMainFrame& f) { f.NewDrawing(); }, "Ctrl+N"),
      Do("打开文件(&O)", [](CMainFrame& f) { ResetCommand(Ed(f)); OpenCommand(f.Doc()); ShowAll(Ed(f)); }, "Ctrl+O"),
      Do("读入DXF文件(&R)", [](CMainFrame& f) { ResetCommand(Ed(f)); if (ImportDxfCommand(f.Doc())) ShowAll(Ed(f)); }),
      Do("读入3B程序(&B)", [](CMainFrame& f) { ResetCommand(Ed(f)); if (Import3BCommand(f.Doc())) ShowAll(Ed(f)); }),
      Sep(),
      Do("保存文件(&S)", [](CMainFrame& f) { SaveCommand(f.Doc()); }, "Ctrl+S"),
      Do("另存文件(&A)", [](CMainFrame& f) { SaveAsCommand(f.Doc()); }),
      Sep(),
      Do("生成3B文件(&3)", [](CMainFrame& f) { GenerateProgramCommand(Ed(f)); }),
      Do("系统参数(&C)", [](CMainFrame& f) { EditSystemParameters(f.Doc()); }),
      Sep(),
      Do("打印(&P)", [](CMainFrame& f) { PrintCommand(Ed(f)); }, "Ctrl+P"),
      Sep(),
      Do("退出(&E)", [](CMainFrame& f) { f.ExitCommand(); }),

      Menu("编辑(&E)"),
      Do("取消操作(&Z)", [](CMainFrame& f) { UndoCommand(Ed(f)); }, "Ctrl+Z"),
      Do("重复操作(&Y)", [](CMainFrame& f) { RedoCommand(Ed(f)); }, "Ctrl+Y"),
      Sep(),
      Do("删除(&E)", [](CMainFrame& f) { StartDeleteCommand(Ed(f)); }),
      Do("清空(&C)", [](CMainFrame& f) { ClearAllCommand(Ed(f)); }),
      Sep(),
      Do("检查轮廓(&P)", [](CMainFrame& f) { ResetCommand(Ed(f)); CheckContours(f.Doc()); }),
      Do("删除轮廓(&D)", [](CMainFrame& f) { StartDeleteContourCommand(Ed(f)); }),
      Do("选择区域(&Q)", [](CMainFrame& f) { StartWindowSelection(Ed(f)); }),

      Menu("视图(&V)"),
      Check("属性窗口(&P)", [](CMainFrame& f) { ToggleBar(f.PropertyBar()); },
            [](CMainFrame& f) { return f.PropertyBar()->isVisible(); }),
      Check("输出窗口(&O)", [](CMainFrame& f) { ToggleBar(f.CommandBar()); },
            [](CMainFrame& f) { return f.CommandBar()->isVisible(); }),
      Check("系统工具栏(&X)", [](CMainFrame& f) { ToggleBar(f.SystemBar()); },
            [](CMainFrame& f) { return f.SystemBar()->isVisible(); }),
      Check("绘图工具栏(&D)", [](CMainFrame& f) { ToggleBar(f.DrawingBar()); },
            [](CMainFrame& f) { return f.DrawingBar()->isVisible(); }),
      Check("编辑工具栏(&E)", [](CMainFrame& f) { ToggleBar(f.EditBar()); },
            [](CMainFrame& f) { return f.EditBar()->isVisible(); }),
      Sep(),
      Do("窗口平移(&W)", [](CMainFrame& f) { TogglePan(Ed(f)); }),
      Do("窗口缩放(&S)", [](CMainFrame& f) { ToggleDragZoom(Ed(f)); }),
      Cmd("局部放大(&F)", 52),
      Do("显示所有图素(&V)", [](CMainFrame& f) { ShowAll(Ed(f)); }),
      Do("选择窗口", [](CMainFrame& f) { StartWindowSelection(Ed(f)); }),

      Menu("绘图(&D)"),
      Sub("直线(&L)"),
      Cmd("两点连线(&D)", 1), Cmd("水平线(&H)", 2), Cmd("垂直线(&V)", 3), Cmd("起点、角度、长度(&L)", 11),
      Cmd("点、角度、距离(&J)", 12), Cmd("起点、直线、角度(&Q)", 13), Cmd("直线、距离、平行线(&P)", 14),
      Cmd("直线、直线、角平分(&F)", 15), Cmd("直线、角度、圆切线(&Z)", 16), Cmd("角度、圆、切线(&Y)", 17),
      Cmd("圆、圆、切线(&M)", 18), Cmd("起点、圆、切线(&G)", 19),
      End(),
      Cmd("连续线(&P)", 9),
      Sub("圆(&C)"),
      Cmd("圆心、半径(&R)", 4), Cmd("圆心、一点(&1)", 20), Cmd("两点(&2)", 21), Cmd("三点(&3)", 22),
      Cmd("圆、距离、同心(&T)", 23), Cmd("点、点、半径(&D)", 24), Cmd("圆心、圆、切圆(&X)", 25),
      Cmd("点、线、半径切圆(&L)", 26), Cmd("点、圆、半径切圆(&Y)", 27), Cmd("点、切点、线、切圆(&Q)", 28),
      Cmd("点、切点、圆、切圆(&P)", 29), Cmd("线、线、切圆(&I)", 30), Cmd("圆心、线、切圆", 31),
      Cmd("线、圆、切圆(&J)", 32), Cmd("圆、圆、切圆(&M)", 33), Cmd("三切圆(&S)", 34),
      End(),
      Cmd("椭圆(&E)", 8), Cmd("圆弧(&R)", 5), Cmd("点(&D)", 10), Cmd("长方形(&R)", 6), Cmd("正多边形(&M)", 7),
      Sub("曲线(&Q)"),
      Cmd("螺线(&L)", 35), Cmd("摆线(&B)", 36), Cmd("渐开线(&J)", 37),
      End(),
      Cmd("样条曲线(&Y)", 39), Cmd("参数曲线(&S)", 40), Cmd("齿轮(&Z)", 38), Cmd("标注(&A)", 41),

      Menu("修改(&M)"),
      Cmd("修剪(&T)", 42), Do("自动修剪(&E)", [](CMainFrame& f) { AutoTrimCommand(Ed(f)); }), Cmd("倒直角(&F)", 43), Cmd("全倒直角(&A)", 44),
      Cmd("倒圆角(&C)", 45), Cmd("全倒圆角(&L)", 46), Cmd("镜像(&I)", 51), Cmd("偏移(&Q)", 47),
      Cmd("平移(&P)", 48), Cmd("旋转(&X)", 49), Cmd("缩放(&S)", 50), Cmd("打断(&D)", 54),

      Menu("查看(&A)"),
      Do("点、线距离(&D)", [](CMainFrame& f) { StartPointLineDistanceCommand(Ed(f)); }),
      Do("点点距离及夹角(&J)", [](CMainFrame& f) { StartPointDistanceCommand(Ed(f)); }),
      Do("线、线夹角(&L)", [](CMainFrame& f) { StartLineAngleCommand(Ed(f)); }), Sep(),
      Later("查看下轮廓(&B)"), Later("查看上轮廓(&O)"),

      Menu("线切割(&J)"),
      Cmd("加工路径(&P)", 53), Off("加工工艺(&G)"), Shared("生成3B文件(&3)"),
      Do("加工预览(&Y)", [](CMainFrame& f) { MachiningPreviewCommand(Ed(f)); }),
      Do("计算面积(&M)", [](CMainFrame& f) { StartCutAreaCommand(Ed(f)); }),

      Menu("连机通信(&T)"),
      Later("无线传输(&R)"), Later("同步传输(&T)"), Later("应答传输(&Y)"), Off("以太网传输(&N)"), Sep(),
      Later("开始传送(&S)"),

      Menu("系统(&S)"),
      Check("坐标轴(&A)", [](CMainFrame& f) { ToggleAxes(Ed(f)); }, [](CMainFrame& f) { return Ed(f).view.axesShown != 0; }),
      Check("捕捉(&Z)", [](CMainFrame& f) { ToggleSnap(Ed(f)); }, [](CMainFrame& f) { return Ed(f).snap.snapOn != 0; }),
      Check("图形标号", [](CMainFrame& f) { ToggleLabels(Ed(f)); },
            [](CMainFrame& f) { return Ed(f).view.labelsShown != 0; }),
      Check("显示叉点", [](CMainFrame& f) { ToggleCrossPoints(Ed(f)); },
            [](CMainFrame& f) { return Ed(f).view.crossPointsShown != 0; }),
      Sep(),
      Do("英制转公制(&I)", [](CMainFrame& f) { ResetCommand(Ed(f)); ConvertImperialToMetric(f.Doc()); }),
      Do("公制转英制(&M)", [](CMainFrame& f) { ResetCommand(Ed(f)); ConvertMetricToImperial(f.Doc()); }),
      Sep(),
      Do("计算器(&C)", &StartCalculator),

      // Commands of path planning that have no other entry, so that operators can reach them.
      Menu("高级(&G)"),
      Do("多次切割参数(&D)", [](CMainFrame& f) { MultiPassParametersCommand(Ed(f)); }),
      Do("反切位置(&F)", [](CMainFrame& f) { DefineCutBack(Ed(f)); }),
      Do("清除反切位置(&E)", [](CMainFrame& f) { ClearCutBackCommand(Ed(f)); }),
      Do("特殊补偿段(&T)", [](CMainFrame& f) { DefineSpecialSegments(Ed(f)); }), Sep(),
      Later("锥度(&Z)"), Later("上下轮廓对应(&O)"), Sep(),
      Later("拐角标记(&G)"), Later("清角标记(&Q)"), Later("暂停点(&P)"), Sep(),
      Later("路径阵列复制(&C)"), Later("切入圆弧(&R)"), Do("清除加工路径(&X)", [](CMainFrame& f) { ClearPathsCommand(Ed(f)); }),

      Menu("帮助(&H)"),
      Do("操作说明(&M)", &OpenHelp),
      Do("关于ZANTOR(&A)", [](CMainFrame& f) { ShowAboutBox(&f); }),
      Do("访问官网(&W)", [](CMainFrame&) { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsite))); }),
  };
  return items;
}

const std::vector<ToolButton>& SystemButtons() {
  static const std::vector<ToolButton> buttons = {
      {"新建文件(&N)", "新建文件", "P 5 2 15 2 19 6 19 22 5 22;O 15 2 15 6 19 6"},
      {"打开文件(&O)", "打开文件", "O 2 19 2 5 8 5 10 7 19 7 19 10;K 200 140 20;P 2 19 5 10 22 10 19 19"},
      {"保存文件(&S)", "保存文件", "P 3 3 19 3 21 5 21 21 3 21;R 7 3 9 6;R 6 13 12 8"},
      {"打印(&P)", "打印", "R 6 3 12 6;R 3 9 18 8;R 6 14 12 7;D 18 12"},
      {nullptr, nullptr, nullptr},
      {"删除(&E)", "删除", "K 200 30 30;L 5 5 19 19;L 19 5 5 19"},
      {"清空(&C)", "清空", "O 4 6 20 6;P 7 6 17 6 16 21 8 21;L 10 9 10 18;L 14 9 14 18;L 10 3 14 3"},
      {"取消操作(&Z)", "取消操作", "A 12 14 7 270 -250;O 2 9 5 14 9 11"},
      {"重复操作(&Y)", "重复操作", "A 12 14 7 270 250;O 22 9 19 14 15 11"},
      {nullptr, nullptr, nullptr},
      {"窗口平移(&W)", "窗口平移", "L 12 3 12 21;L 3 12 21 12;O 9 6 12 3 15 6;O 9 18 12 21 15 18;O 6 9 3 12 6 15;O 18 9 21 12 18 15"},
      {"窗口缩放(&S)", "窗口缩放", "C 10 10 6;L 14.5 14.5 21 21;L 7 10 13 10;L 10 7 10 13"},
      {"显示所有图素(&V)", "显示所有图素", "R 2 2 20 20;C 11 11 5;L 14.5 14.5 19 19"},
      {nullptr, "分析单个图素", "C 10 10 6;L 14.5 14.5 21 21;T 7 14 ?"},
      {"计算器(&C)", "计算器", "R 5 2 14 20;R 7 4 10 4;D 8.5 11;D 12 11;D 15.5 11;D 8.5 15;D 12 15;D 15.5 15;D 8.5 19;D 12 19;D 15.5 19"},
      {"访问官网(&W)", "访问官网", "C 12 12 9;E 12 12 4 9;L 3 12 21 12;L 5 7 19 7;L 5 17 19 17"},
      {"操作说明(&M)", "操作说明", "C 12 12 9;T 8.5 16.5 ?"},
  };
  return buttons;
}

const std::vector<ToolButton>& DrawingButtons() {
  static const std::vector<ToolButton> buttons = {
      {"两点连线(&D)", "两点连线", "L 4 20 20 4;D 4 20;D 20 4"},
      {"连续线(&P)", "连续线", "O 3 20 9 6 15 16 21 4;D 3 20;D 9 6;D 15 16;D 21 4"},
      {"长方形(&R)", "长方形", "R 3 6 18 12"},
      {"正多边形(&M)", "正多边形", "P 12 3 20 8 20 16 12 21 4 16 4 8"},
      {"圆心、半径(&R)", "圆心、半径", "C 12 12 8;D 12 12;L 12 12 20 12"},
      {"圆弧(&R)", "三点圆弧", "A 12 16 9 10 160;D 3.1 14.4;D 12 7;D 20.9 14.4"},
      {"椭圆(&E)", "椭圆", "E 12 12 10 6;D 12 12"},
      {nullptr, nullptr, nullptr},
      {"样条曲线(&Y)", "样条曲线", "S 3 18 8 0 16 24 21 6;D 3 18;D 21 6"},
      {"起点、圆、切线(&G)", "点、圆、切线", "C 15 14 6;L 3 5 16.4 8.2;D 3 5"},
      {"圆、圆、切线(&M)", "圆、圆、切线", "C 7 15 4;C 17 13 5;L 6 11 16 8"},
      {"点、线、半径切圆(&L)", "点、线、半径切圆", "L 2 20 22 20;C 12 14 6;D 12 8"},
      {nullptr, "标注", "L 3 18 21 18;O 3 15 3 21;O 21 15 21 21;T 6 13 10"},
  };
  return buttons;
}

const std::vector<ToolButton>& EditButtons() {
  static const std::vector<ToolButton> buttons = {
      {"镜像(&I)", "镜像", "K 200 30 30;L 12 2 12 22;K 20 40 130;P 3 6 9 12 3 18;P 21 6 15 12 21 18"},
      {"偏移(&Q)", "偏移", "A 12 20 9 0 180;A 12 20 5 0 180"},
      {"平移(&P)", "平移", "R 3 3 8 8;R 13 13 8 8;L 9 9 15 15;O 11 15 15 15 15 11"},
      {"旋转(&X)", "旋转", "R 8 8 8 8;A 12 12 10 60 270;O 17 3 17 7 21 7"},
      {"缩放(&S)", "缩放", "R 3 11 10 10;R 3 3 18 18;L 13 11 19 5"},
      {nullptr, nullptr, nullptr},
      {"修剪(&T)", "修剪", "C 6 18 3;C 17 18 3;L 8 16 18 3;L 15 16 5 3"},
      {"倒直角(&F)", "倒直角", "O 3 21 3 10 10 3 21 3"},
      {"倒圆角(&C)", "倒圆角", "L 3 21 3 12;A 12 12 9 90 90;L 12 3 21 3"},
      {"检查轮廓(&P)", "检查轮廓", "P 3 4 15 4 15 15 3 15;K 0 150 0;O 11 15 15 20 22 9"},
      {nullptr, nullptr, nullptr},
      {"打断(&D)", "打断", "L 2 12 9 12;L 15 12 22 12;K 200 30 30;L 12 5 12 19"},
      {"加工路径(&P)", "加工路径", "R 6 6 14 14;K 200 30 30;L 2 2 6 6;D 2 2;O 13 3 16 6 13 9"},
      {nullptr, "加工工艺", "R 4 3 16 18;L 7 8 17 8;L 7 12 17 12;L 7 16 13 16"},
      {"加工预览(&Y)", "加工预览", "E 12 12 10 6;C 12 12 3;D 12 12"},
      {nullptr, nullptr, nullptr},
      {"生成3B文件(&3)", "生成3B文件", "R 2 2 20 20;T 4 17 3B"},
  };
  return buttons;
}

}  // namespace zantor
