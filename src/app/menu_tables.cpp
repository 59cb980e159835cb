/*
 * Holds the static tables from which the main window builds its menus and tool bars, plus the few
 * commands that run in the window rather than in the editor. MenuItems is a flat list in which a
 * Menu entry starts a top-level menu and Sub and End bracket a submenu. Each action either carries
 * a handler, runs by its text in the editor, or is permanently off. The three button tables refer
 * back to menu items by their exact text, mnemonic included, so a button and its menu entry share
 * one QAction.
 */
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
#include "app/text_window.h"

namespace zantor {
namespace {

// Opened in the desktop's browser by the last item of the help menu.
const char kWebsite[] = "https://www.zantor.example/";

// These helpers fill MenuItem in field order: kind, text, shortcut, handler, check query and
// always-disabled flag; omitted fields take their defaults.
MenuItem Menu(const char* text) { return {ItemKind::Menu, text}; }
MenuItem Sub(const char* text) { return {ItemKind::Submenu, text}; }
// End and Sep carry no text, and AddMenuItems never reads text for them.
MenuItem End() { return {ItemKind::SubmenuEnd}; }
MenuItem Sep() { return {ItemKind::Separator}; }
/// An item the editor runs by its text (a numbered command or one without a number).
MenuItem Item(const char* text, const char* shortcut = "") { return {ItemKind::Action, text, shortcut}; }
// An item made with Do runs its handler in the window instead of passing its text to the editor,
// and AfterCommand follows.
MenuItem Do(const char* text, Handler handler, const char* shortcut = "") {
  return {ItemKind::Action, text, shortcut, handler};
}
// A null handler is allowed: the item then runs by its text in the editor while the query still
// sets its check mark, as in the system menu.
MenuItem Check(const char* text, Handler handler, CheckQuery checked) {
  return {ItemKind::Action, text, "", handler, checked};
}
/// An item that has no command at all.
MenuItem Off(const char* text) { return {ItemKind::Action, text, "", nullptr, nullptr, true}; }

Editor& Ed(CMainFrame& f) { return f.EditorCore(); }

// Flips a dock or tool bar, and the view menu's check queries read the same isVisible state back.
void ToggleBar(QWidget* bar) { bar->setVisible(!bar->isVisible()); }

/// "计算器(&C)": a calculator program of the desktop, else the calculator page of the left panel.
void StartCalculator(CMainFrame& f) {
  // Programs are tried in this order and the first that starts ends the search; startDetached
  // leaves it running independently of this program.
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"})
    if (QProcess::startDetached(QString::fromLatin1(program), {})) return;
  // The calculator page lives in the property dock, so the dock is shown before the tab is
  // selected, even if the user had hidden it.
  f.PropertyBar()->show();
  f.SideTabs()->setCurrentWidget(f.Calculator());
}

/// "操作说明(&M)": the help page of the program folder, else the one installed beside the program, in
/// the desktop's browser or else in a window of the program.
void OpenHelp(CMainFrame& f) {
  // The relative part is shared by both places searched.
  const std::filesystem::path relative = std::filesystem::path("HLP") / "hlp.html";
  std::filesystem::path help = f.Doc().programDir / relative;
  // Only the program-folder copy is checked for existence; the fallback is handed to ShowFile, and
  // if ShowFile fails the message names the path it tried.
  if (!std::filesystem::exists(help))
    help = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / relative;
  if (!ShowFile(&f, help, TextKind::Html))
    f.Doc().ui->MessageBox("提示", "找不到帮助文件 " + help.string(), MessageButtons::Ok, MessageIcon::None);
}

}  // namespace

const std::vector<MenuItem>& MenuItems() {
  // Built once on the first call. Entries with identical text, such as "生成3B文件(&3)" under two
  // menus, end up sharing one QAction. An Item whose text the editor does not offer is disabled
  // when the menus are built.
  static const std::vector<MenuItem> items = {
      Menu("文件(&F)"),
      Item("新建文件(&N)", "Ctrl+N"), Item("打开文件(&O)", "Ctrl+O"), Item("读入DXF文件(&R)"), Item("读入3B程序(&B)"), Sep(),
      Item("保存文件(&S)", "Ctrl+S"), Item("另存文件(&A)"), Sep(), Item("生成3B文件(&3)"), Item("系统参数(&C)"), Sep(),
      Item("打印(&P)", "Ctrl+P"), Sep(),
      Do("退出(&E)", [](CMainFrame& f) { f.ExitCommand(); }),

      Menu("编辑(&E)"),
      Item("取消操作(&Z)", "Ctrl+Z"), Item("重复操作(&Y)", "Ctrl+Y"), Sep(), Item("删除(&E)"), Item("清空(&C)"), Sep(),
      Item("检查轮廓(&P)"), Item("删除轮廓(&D)"), Item("选择区域(&Q)"),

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
      Sep(), Item("窗口平移(&W)"), Item("窗口缩放(&S)"), Item("局部放大(&F)"), Item("显示所有图素(&V)"), Item("选择窗口"),

      Menu("绘图(&D)"),
      Sub("直线(&L)"),
      Item("两点连线(&D)"), Item("水平线(&H)"), Item("垂直线(&V)"), Item("起点、角度、长度(&L)"), Item("点、角度、距离(&J)"),
      Item("起点、直线、角度(&Q)"), Item("直线、距离、平行线(&P)"), Item("直线、直线、角平分(&F)"), Item("直线、角度、圆切线(&Z)"),
      Item("角度、圆、切线(&Y)"), Item("圆、圆、切线(&M)"), Item("起点、圆、切线(&G)"),
      End(),
      Item("连续线(&P)"),
      Sub("圆(&C)"),
      Item("圆心、半径(&R)"), Item("圆心、一点(&1)"), Item("两点(&2)"), Item("三点(&3)"), Item("圆、距离、同心(&T)"),
      Item("点、点、半径(&D)"), Item("圆心、圆、切圆(&X)"), Item("点、线、半径切圆(&L)"), Item("点、圆、半径切圆(&Y)"),
      Item("点、切点、线、切圆(&Q)"), Item("点、切点、圆、切圆(&P)"), Item("线、线、切圆(&I)"), Item("圆心、线、切圆"), Item("线、圆、切圆(&J)"),
      Item("圆、圆、切圆(&M)"), Item("三切圆(&S)"),
      End(),
      Item("椭圆(&E)"), Item("圆弧(&R)"), Item("点(&D)"), Item("长方形(&R)"), Item("正多边形(&M)"),
      Sub("曲线(&Q)"),
      Item("螺线(&L)"), Item("摆线(&B)"), Item("渐开线(&J)"),
      End(),
      Item("样条曲线(&Y)"), Item("参数曲线(&S)"), Item("齿轮(&Z)"), Item("标注(&A)"),

      Menu("修改(&M)"),
      Item("修剪(&T)"), Item("自动修剪(&E)"), Item("倒直角(&F)"), Item("全倒直角(&A)"), Item("倒圆角(&C)"), Item("全倒圆角(&L)"),
      Item("镜像(&I)"), Item("偏移(&Q)"), Item("平移(&P)"), Item("旋转(&X)"), Item("缩放(&S)"), Item("打断(&D)"),

      Menu("查看(&A)"),
      Item("点、线距离(&D)"), Item("点点距离及夹角(&J)"), Item("线、线夹角(&L)"), Sep(), Item("查看下轮廓(&B)"), Item("查看上轮廓(&O)"),

      Menu("线切割(&J)"),
      Item("加工路径(&P)"), Item("加工工艺(&G)"), Item("生成3B文件(&3)"), Item("加工预览(&Y)"), Item("计算面积(&M)"),

      Menu("连机通信(&T)"),
      Item("无线传输(&R)"), Item("同步传输(&T)"), Item("应答传输(&Y)"), Off("以太网传输(&N)"), Sep(), Item("开始传送(&S)"),
      Sep(), Item("送控制台(&K)"),

      Menu("系统(&S)"),
      Check("坐标轴(&A)", nullptr, [](CMainFrame& f) { return Ed(f).view.axesShown != 0; }),
      Check("捕捉(&Z)", nullptr, [](CMainFrame& f) { return Ed(f).snap.snapOn != 0; }),
      Check("图形标号", nullptr, [](CMainFrame& f) { return Ed(f).view.labelsShown != 0; }),
      Check("显示叉点", nullptr, [](CMainFrame& f) { return Ed(f).view.crossPointsShown != 0; }),
      Sep(), Item("英制转公制(&I)"), Item("公制转英制(&M)"), Sep(),
      Do("计算器(&C)", &StartCalculator),

      // Commands of path planning that have no other entry, so that operators can reach them.
      Menu("高级(&G)"),
      Item("多次切割参数(&D)"), Item("清角深度(&S)"), Item("反切位置(&F)"), Item("清除反切位置(&E)"), Item("特殊补偿段(&T)"), Sep(), Item("全斜度(&Z)"),
      Item("单段斜度(&S)"), Item("清除斜度(&K)"), Item("生成锥度轮廓(&U)"), Item("形成锥度(&B)"), Sep(), Item("对应起点(&A)"),
      Item("上下轮廓对应(&O)"), Item("交换上下轮廓(&H)"), Item("单向(&1)"), Item("清除单向(&2)"), Sep(), Item("拐角标记(&G)"), Item("清角标记(&Q)"), Item("暂停点(&P)"), Sep(), Item("路径阵列复制(&C)"),
      Item("切入圆弧(&R)"), Item("清除加工路径(&X)"),

      Menu("帮助(&H)"),
      Do("操作说明(&M)", &OpenHelp),
      Do("关于ZANTOR(&A)", [](CMainFrame& f) { ShowAboutBox(&f); }),
      Do("访问官网(&W)", [](CMainFrame&) { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsite))); }),
  };
  // The reference stays valid for the program's life because the vector is a function-local
  // static.
  return items;
}

// Each entry is {menu text, tool tip, drawing}. An all-null entry is a separator, and a null menu
// text with a tip gives a button with no command, which BuildToolBars disables.
const std::vector<ToolButton>& SystemButtons() {
  // Tips here drop the mnemonic of the menu text; the lookup uses the menu text, so a change to a
  // menu item's text must be made here too.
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
  // For example, the arc button "A 12 16 9 10 160" sweeps from 10 to 170 degrees on a circle of
  // radius 9 about (12,16). Its 10-degree end is (12 + 9cos10°, 16 − 9sin10°) ≈ (20.9, 14.4),
  // where the third dot sits, and (12,7) is the top of the same circle.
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
  // K switches the stroke colour partway through a drawing, and the next K switches it back; the
  // disabled picture ignores both, so the whole icon is grey.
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
      {"加工工艺(&G)", "定义加工工艺", "R 4 3 16 18;L 7 8 17 8;L 7 12 17 12;L 7 16 13 16"},
      {"加工预览(&Y)", "加工预览", "E 12 12 10 6;C 12 12 3;D 12 12"},
      {nullptr, nullptr, nullptr},
      {"生成3B文件(&3)", "生成3B文件", "R 2 2 20 20;T 4 17 3B"},
  };
  return buttons;
}

}  // namespace zantor
