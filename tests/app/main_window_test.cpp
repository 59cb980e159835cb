// The main window: its title, menus, tool bars and status panes, the commands they start, the bars the
// View menu toggles, and typing into the command window.
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/command_window.h"
#include "app/czantor_view.h"
#include "app/side_panels.h"
#include "app_test.h"
#include "model/entity_table.h"

namespace zantor::test {
namespace {

// Matches the full menu title including its '&' mnemonic. Returns null when no title matches.
QMenu* TopMenu(CMainFrame& frame, const QString& title) {
  for (QAction* action : frame.menuBar()->actions())
    if (action->text() == title) return action->menu();
  return nullptr;
}

QStringList ItemTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

/// The texts of the disabled items of the menu and its sub-menus.
void CollectDisabled(QMenu* menu, QStringList& disabled) {
  for (QAction* action : menu->actions()) {
    // Sub-menus are entered recursively. The action that opens a sub-menu is itself never checked
    // for being disabled.
    if (action->menu()) CollectDisabled(action->menu(), disabled);
    else if (!action->isSeparator() && !action->isEnabled()) disabled << action->text();
  }
}

/// Opens the menu as the operator does, so that its check marks are brought up to date.
void ShowMenu(CMainFrame& frame, const QString& title) {
  QMenu* menu = TopMenu(frame, title);
  // Emits aboutToShow without popping the menu up. The handlers connected to it set the check
  // marks, so a check read before this may be out of date.
  Q_EMIT menu->aboutToShow();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void TitleMenusAndPanes() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("ZANTOR（绘图）编程系统"));
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions()) titles << action->text();
    // Titles are compared with their '&' mnemonics and in menu bar order.
    QCOMPARE(titles, QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "绘图(&D)", "修改(&M)", "查看(&A)", "线切割(&J)",
                                  "连机通信(&T)", "系统(&S)", "高级(&G)", "帮助(&H)"}));
    QCOMPARE(ItemTexts(TopMenu(frame, "文件(&F)")),
             QStringList({"新建文件(&N)", "打开文件(&O)", "读入DXF文件(&R)", "读入3B程序(&B)", "保存文件(&S)",
                          "另存文件(&A)", "生成3B文件(&3)", "系统参数(&C)", "打印(&P)", "退出(&E)"}));
    QCOMPARE(ItemTexts(TopMenu(frame, "查看(&A)")),
             QStringList({"点、线距离(&D)", "点点距离及夹角(&J)", "线、线夹角(&L)", "查看下轮廓(&B)", "查看上轮廓(&O)"}));
    QCOMPARE(ItemTexts(TopMenu(frame, "线切割(&J)")),
             QStringList({"加工路径(&P)", "加工工艺(&G)", "生成3B文件(&3)", "加工预览(&Y)", "计算面积(&M)"}));
    const QList<std::pair<const char*, const char*>> keys = {{"新建文件(&N)", "Ctrl+N"}, {"打开文件(&O)", "Ctrl+O"},
                                                             {"保存文件(&S)", "Ctrl+S"}, {"打印(&P)", "Ctrl+P"},
                                                             {"取消操作(&Z)", "Ctrl+Z"}, {"重复操作(&Y)", "Ctrl+Y"}};
    for (const auto& [text, key] : keys)
      QCOMPARE(frame.ActionByText(QString::fromUtf8(text))->shortcut(), QKeySequence(QString::fromLatin1(key)));

    // Pane 1 shows the running command's name (see MenuItemStartsItsCommand) and five spaces when
    // none runs. Pane 4 reads " 捕捉" while snapping is on.
    QCOMPARE(frame.PaneText(1), QStringLiteral("     "));
    QCOMPARE(frame.PaneText(4), QStringLiteral(" 捕捉"));  // snapping is on at start
    QCOMPARE(frame.PaneText(3), QStringLiteral("     "));
    QCOMPARE(frame.PaneText(6), QStringLiteral("单位: MM"));
    // QToolBar::actions() also lists separator actions, so these counts include any separators.
    QCOMPARE(frame.SystemBar()->actions().size(), 17);
    QCOMPARE(frame.DrawingBar()->actions().size(), 13);
    QCOMPARE(frame.EditBar()->actions().size(), 17);
    QCOMPARE(frame.SideTabs()->tabText(0), QStringLiteral("属性"));
    QCOMPARE(frame.SideTabs()->tabText(1), QStringLiteral("计算器"));
  }

  void ItemsWithoutCommandStayDisabled() {
    FrameFixture f;
    for (const char* text : {"以太网传输(&N)", "分析单个图素", "标注"}) {
      QAction* action = f.frame->ActionByText(QString::fromUtf8(text));
      QVERIFY2(action, text);
      QVERIFY2(!action->isEnabled(), text);
      // Triggering a disabled action does nothing. commandNumber staying 0 shows that no command
      // started.
      action->trigger();
      QVERIFY2(!action->isEnabled(), text);
    }
    QCOMPARE(f.frame->EditorCore().command.commandNumber, 0);
  }

  // Every item the editor knows by its text is enabled: a misspelt item would show up here as disabled.
  void OnlyItemsOfCommandsNotBuiltAreDisabled() {
    FrameFixture f;
    QStringList disabled;
    // Walks every top menu and its sub-menus. The expected list follows menu order.
    for (QAction* top : f.frame->menuBar()->actions()) CollectDisabled(top->menu(), disabled);
    QCOMPARE(disabled, QStringList({"以太网传输(&N)", "拐角标记(&G)", "清角标记(&Q)", "暂停点(&P)", "路径阵列复制(&C)",
                                    "切入圆弧(&R)"}));
  }

  void MenuItemStartsItsCommand() {
    FrameFixture f;
    f.frame->ActionByText("两点连线(&D)")->trigger();
    // The two-point line is command 1. Its first prompt ends the command window's text, and pane 1
    // names it.
    QCOMPARE(f.frame->EditorCore().command.commandNumber, 1);
    QVERIFY(f.frame->Commands()->toPlainText().endsWith("请输入直线起点坐标:  "));
    QCOMPARE(f.frame->PaneText(1), QStringLiteral("  两点画直线"));
  }

  void ToolBarButtonStartsItsCommand() {
    FrameFixture f;
    // The text without "(&D)" finds the tool bar's own action, not the menu item. widgetForAction
    // gives the button drawn for it, so the click goes through the real button.
    QAction* action = f.frame->ActionByText("两点连线");
    QVERIFY(action);
    auto* button = qobject_cast<QToolButton*>(f.frame->DrawingBar()->widgetForAction(action));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.frame->EditorCore().command.commandNumber, 1);

    QAction* clear = f.frame->ActionByText("清空");
    AddLine(f.frame->Doc(), 0, 0, 10, 0);
    QTest::mouseClick(f.frame->SystemBar()->widgetForAction(clear), Qt::LeftButton);
    QVERIFY(!f.frame->Doc().entities[1].Occupied());
  }

  void TypingInTheCommandWindowDrivesTheCommandLine() {
    FrameFixture f;
    f.frame->ActionByText("两点连线(&D)")->trigger();
    CommandWindow* commands = f.frame->Commands();
    commands->setFocus();
    // The keys go to the command window, which echoes them at the end of its text before Return
    // hands them over.
    QTest::keyClicks(commands, "10,20");
    QVERIFY(commands->toPlainText().endsWith("10,20"));
    QTest::keyClick(commands, Qt::Key_Return);
    QTest::keyClicks(commands, "30,-40");
    QTest::keyClick(commands, Qt::Key_Return);
    const EntityRecord& line = f.frame->Doc().entities[1];
    QCOMPARE(line.kind, EntityKind::Line);
    // geom[3..6] hold the typed start and end coordinates. After the second point the command asks
    // again with a different prompt, "请指定…", ready for another line.
    QCOMPARE(line.geom[3], 10.0);
    QCOMPARE(line.geom[4], 20.0);
    QCOMPARE(line.geom[5], 30.0);
    QCOMPARE(line.geom[6], -40.0);
    QVERIFY(commands->toPlainText().endsWith("请指定直线起点坐标:  "));
  }

  void ViewMenuTogglesBarsWithCheckMarks() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    const QList<std::pair<const char*, QWidget*>> bars = {
        {"属性窗口(&P)", frame.PropertyBar()}, {"输出窗口(&O)", frame.CommandBar()},
        {"系统工具栏(&X)", frame.SystemBar()}, {"绘图工具栏(&D)", frame.DrawingBar()},
        {"编辑工具栏(&E)", frame.EditBar()}};
    for (const auto& [text, bar] : bars) {
      QAction* toggle = frame.ActionByText(QString::fromUtf8(text));
      // The View menu is shown before each check, since the check marks are only brought up to
      // date on aboutToShow. Each bar starts shown, then is hidden and shown again.
      ShowMenu(frame, "视图(&V)");
      QVERIFY2(toggle->isChecked() && bar->isVisible(), text);
      toggle->trigger();
      ShowMenu(frame, "视图(&V)");
      QVERIFY2(!toggle->isChecked() && !bar->isVisible(), text);
      toggle->trigger();
      ShowMenu(frame, "视图(&V)");
      QVERIFY2(toggle->isChecked() && bar->isVisible(), text);
    }
    QCOMPARE(frame.dockWidgetArea(frame.PropertyBar()), Qt::LeftDockWidgetArea);
  }

  void SystemSwitchesFollowTheirMenuItems() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    QAction* axes = frame.ActionByText("坐标轴(&A)");
    // Axes are off at start, so one trigger turns them on, and axesShown becomes 1. Snapping is on
    // at start, as pane 4 shows, so one trigger turns it off.
    axes->trigger();
    ShowMenu(frame, "系统(&S)");
    QVERIFY(axes->isChecked());
    QCOMPARE(frame.EditorCore().view.axesShown, 1);
    QAction* snap = frame.ActionByText("捕捉(&Z)");
    snap->trigger();
    ShowMenu(frame, "系统(&S)");
    QVERIFY(!snap->isChecked());
    QCOMPARE(frame.EditorCore().snap.snapOn, 0);
  }

  void CalculatorPanelComputes() {
    FrameFixture f;
    CCalculator* calculator = f.frame->Calculator();
    // Pressing "*" evaluates the pending "2+3" first, giving 5. Then "4 =" gives 5*4 = 20, not the
    // 14 that operator precedence would give.
    for (const char* key : {"2", "+", "3", "*"}) QVERIFY(calculator->Press(QString::fromUtf8(key)));
    QCOMPARE(calculator->DisplayText(), QStringLiteral("5"));
    for (const char* key : {"4", "="}) QVERIFY(calculator->Press(QString::fromUtf8(key)));
    QCOMPARE(calculator->DisplayText(), QStringLiteral("20"));
  }
};

// Registered like DialogTest, so the test main runs this class too.
ZANTOR_APP_TEST(MainWindowTest);

}  // namespace zantor::test

#include "main_window_test.moc"
