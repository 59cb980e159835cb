/*
 * Builds and runs the main window around one document and its editor. The constructor points the
 * document's user-interface hooks at the window's QtUi, then builds the view, panels, status
 * panes, menus and tool bars. Only after that does it hand the widgets to QtUi and link repaints
 * of the view with refreshes of the property grid and title. Menu items and tool-bar buttons share
 * QActions, found by their text, and every command they run ends in AfterCommand. Closing first
 * settles a running port transfer and unsaved work, then shuts down the port driver.
 */
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <QToolBar>

#include "app/command_window.h"
#include "app/czantor_view.h"
#include "app/icons.h"
#include "app/menu_tables.h"
#include "app/side_panels.h"
#include "controller/transfer_commands.h"
#include "editor/command_state.h"
#include "editor/file_menu_commands.h"
#include "editor/menu_commands.h"
#include "editor/property_panel.h"
#include "files/undo_history.h"

namespace zantor {

namespace {

const char kTitle[] = "ZANTOR（绘图）编程系统";
const char kCloseQuestion[] = "文件没保存,是否退出工程?";
const char kStopTransferQuestion[] = "正在传送程序，停止传送并退出吗?";

}  // namespace

CMainFrame::CMainFrame(const std::filesystem::path& programDir, QWidget* parent) : QMainWindow(parent) {
  setObjectName("mainFrame");
  doc_ = NewDocument();
  doc_->programDir = programDir;
  // The document reports through ui_, a member of this window; the destructor points it away
  // again.
  doc_->ui = &ui_;
  editor_ = std::make_unique<Editor>(*doc_);
  // Only the width of the primary screen is recorded; with no screen the editor keeps its own
  // value.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) editor_->view.screenSize = screen->geometry().width();

  setWindowTitle(QString::fromUtf8(kTitle));
  setWindowIcon(ProgramIcon());
  view_ = new CZANTORView(*editor_, this);
  view_->setObjectName("view");
  setCentralWidget(view_);
  BuildPanels();
  BuildStatusBar();
  // Menus must exist before the tool bars, which reuse their QActions through ActionByText; a
  // button built first would get its own disabled action.
  BuildMenus();
  BuildToolBars();
  // targets_ is filled only after the panels and panes it names exist, and is handed to ui_ right
  // after.
  targets_.window = this;
  targets_.commands = commands_;
  targets_.view = view_;
  ui_.Attach(targets_, *editor_);
  commands_->SetView(view_);
  // Grid edits repaint the view, and each paint refreshes the grid and the title, so both stay in
  // step whichever side changes.
  grid_->SetChangedHandler([this] { view_->update(); });
  view_->SetPaintedHandler([this] {
    grid_->Refresh();
    ShowDocumentTitle();
  });
  InitialiseView();
  resize(1000, 700);
}

// Members are destroyed in reverse order, so ui_ goes before editor_ and doc_; pointing the
// document at the silent UI keeps anything it reports during that teardown away from the destroyed
// QtUi.
CMainFrame::~CMainFrame() { doc_->ui = &Document::silentUi; }

void CMainFrame::BuildPanels() {
  tabs_ = new QTabWidget;
  tabs_->setObjectName("sideTabs");
  tabs_->setTabPosition(QTabWidget::South);
  grid_ = new PropertyGrid(*editor_);
  calculator_ = new CCalculator;
  tabs_->addTab(grid_, ToolIcon("R 3 3 18 18;L 3 9 21 9;L 3 15 21 15;L 10 3 10 21"), QStringLiteral("属性"));
  tabs_->addTab(calculator_, ToolIcon("R 5 2 14 20;R 7 4 10 4;D 9 12;D 15 12;D 9 17;D 15 17"), QStringLiteral("计算器"));

  propertyBar_ = new QDockWidget(QStringLiteral("属性"), this);
  propertyBar_->setObjectName("propertyBar");
  propertyBar_->setWidget(tabs_);
  propertyBar_->setAllowedAreas(Qt::AllDockWidgetAreas);
  addDockWidget(Qt::LeftDockWidgetArea, propertyBar_);

  commands_ = new CommandWindow;
  commands_->setObjectName("commandWindow");
  commandBar_ = new QDockWidget(QStringLiteral(" "), this);
  commandBar_->setObjectName("commandBar");
  commandBar_->setWidget(commands_);
  commandBar_->setAllowedAreas(Qt::AllDockWidgetAreas);
  addDockWidget(Qt::BottomDockWidgetArea, commandBar_);
  // Initial sizes in pixels: the left panel 200 wide and the command window 90 high.
  resizeDocks({propertyBar_}, {200}, Qt::Horizontal);
  resizeDocks({commandBar_}, {90}, Qt::Vertical);
}

void CMainFrame::BuildStatusBar() {
  struct Pane {
    const char* text;
    int width;  // 0: stretches
  };
  // Pane order: 0 is coordinates and file name, 1 is the stretching message area, 2 to 5 are
  // switches, 6 is the unit and 7 to 9 are the keyboard lock indicators; FitStatusPanes relies on
  // these indices.
  static constexpr Pane kPanes[kStatusPaneCount] = {{"", 150},     {"     ", 0},       {" 清角", 40}, {" 坐标", 40},
                                                    {" 捕捉", 40}, {" 标号", 40},      {"单位: MM", 80},
                                                    {"CAP", 30},   {"NUM", 30},        {"SCRL", 30}};
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    auto* label = new QLabel(QString::fromUtf8(kPanes[pane].text));
    label->setObjectName(QStringLiteral("pane%1").arg(pane));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(pane == 1 ? QFrame::Raised : QFrame::Sunken);
    if (pane == 0) {
      // Wide enough for the two coordinates whatever the font; the file name after them may be cut.
      const int coordinates = label->fontMetrics().horizontalAdvance(QStringLiteral("-9999.99999  -9999.99999 "));
      label->setFixedWidth(std::max(kPanes[pane].width, coordinates));
    } else if (kPanes[pane].width > 0) {
      label->setMinimumWidth(kPanes[pane].width);
    }
    if (pane >= 7) label->setEnabled(false);  // the keyboard lock indicators
    // Panes 0 and 1 go on the left as normal widgets, with pane 1 taking the spare width; the rest
    // are permanent widgets at the right, in table order.
    if (pane <= 1) statusBar()->addWidget(label, pane == 1 ? 1 : 0);
    else statusBar()->addPermanentWidget(label);
    targets_.panes[pane] = label;
  }
}

QAction* CMainFrame::MakeAction(const MenuItem& item) {
  // Reusing the first action with the same text gives one QAction to an item listed in two menus,
  // so both entries share enabled state, shortcut and check mark.
  if (QAction* shared = ActionByText(QString::fromUtf8(item.text))) return shared;  // an item in two menus
  auto* action = new QAction(QString::fromUtf8(item.text), this);
  if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
  const Handler handler = item.handler;
  // Cases are tried in order: alwaysDisabled wins over a handler, and a handler wins over running
  // the text in the editor.
  if (item.alwaysDisabled) {
    action->setEnabled(false);
  } else if (handler) {
    connect(action, &QAction::triggered, this, [this, handler] {
      handler(*this);
      AfterCommand();
    });
  } else if (MenuCommandAvailable(item.text)) {
    // The lambda holds its own copy of the text, which RunMenuItem passes to the editor when the
    // action fires.
    connect(action, &QAction::triggered, this, [this, text = std::string(item.text)] { RunMenuItem(text); });
  } else {
    action->setEnabled(false);
    action->setStatusTip(QStringLiteral("此命令尚未提供"));
  }
  // Checkable actions are kept with their query, so their marks are brought up to date when a menu
  // opens rather than when the state changes.
  if (item.checked) {
    action->setCheckable(true);
    checkedActions_.emplace_back(action, item.checked);
  }
  addAction(action);  // its shortcut works while the menu bar is hidden too
  return action;
}

// at is advanced past everything consumed, and the loop stops without consuming the next top-level
// Menu, so BuildMenus starts there. For example, Sub("直线(&L)") recurses, its items fill the
// submenu, and End() returns to the parent, which continues with "连续线(&P)".
void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, size_t& at) {
  while (at < items.size()) {
    const MenuItem& item = items[at];
    if (item.kind == ItemKind::Menu) return;
    ++at;
    switch (item.kind) {
      case ItemKind::Separator: menu->addSeparator(); break;
      case ItemKind::Submenu: AddMenuItems(menu->addMenu(QString::fromUtf8(item.text)), items, at); break;
      case ItemKind::SubmenuEnd: return;
      case ItemKind::Action: menu->addAction(MakeAction(item)); break;
      case ItemKind::Menu: break;
    }
  }
}

void CMainFrame::BuildMenus() {
  const std::vector<MenuItem>& items = MenuItems();
  size_t at = 0;
  while (at < items.size()) {
    // Each pass takes the item at at as a top-level menu title, so the table must begin with a
    // Menu item.
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(items[at++].text));
    // Opening any menu refreshes every remembered check mark, not just the marks in that menu.
    connect(menu, &QMenu::aboutToShow, this, [this] {
      for (const auto& [action, checked] : checkedActions_) action->setChecked(checked(*this));
    });
    AddMenuItems(menu, items, at);
  }
}

QToolBar* CMainFrame::MakeToolBar(const char* name) {
  auto* bar = new QToolBar(QString::fromUtf8(name), this);
  bar->setIconSize(QSize(24, 24));
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

void CMainFrame::BuildToolBars() {
  const auto fill = [this](QToolBar* bar, const std::vector<ToolButton>& buttons) {
    for (const ToolButton& button : buttons) {
      if (!button.tip) {
        bar->addSeparator();
        continue;
      }
      // The action found is the menu's own, so the icon set below also appears beside the menu
      // entry, and the button triggers exactly what the menu does.
      QAction* action = button.menuText ? ActionByText(QString::fromUtf8(button.menuText)) : nullptr;
      if (!action) {
        action = new QAction(QString::fromUtf8(button.tip), this);
        action->setEnabled(false);  // a button without a command
      }
      action->setIcon(ToolIcon(button.drawing));
      action->setToolTip(QString::fromUtf8(button.tip));
      bar->addAction(action);
    }
  };
  systemBar_ = MakeToolBar("系统工具栏");
  systemBar_->setObjectName("systemBar");
  fill(systemBar_, SystemButtons());
  drawingBar_ = MakeToolBar("绘图工具栏");
  drawingBar_->setObjectName("drawingBar");
  fill(drawingBar_, DrawingButtons());
  editBar_ = MakeToolBar("编辑工具栏");
  editBar_->setObjectName("editBar");
  fill(editBar_, EditButtons());
}

QAction* CMainFrame::ActionByText(const QString& text) const {
  // A tool-tip match counts only for an action that carries an icon, which here means one the tool
  // bars touched; the first match in child order wins.
  for (QAction* action : findChildren<QAction*>())
    if (action->text() == text || (!action->toolTip().isEmpty() && action->toolTip() == text &&
                                   !action->icon().isNull()))
      return action;
  return nullptr;
}

QString CMainFrame::PaneText(int pane) const {
  // An index outside the ten panes gives an empty string.
  return pane >= 0 && pane < kStatusPaneCount ? targets_.panes[pane]->text() : QString();
}

void CMainFrame::SetPortDriver(PortDriver* driver, bool loaded) {
  editor_->port.port = driver;
  editor_->port.loaded = loaded;
}

void CMainFrame::ShowDocumentTitle() {
  QString title = QString::fromUtf8(kTitle);
  const std::filesystem::path path = doc_->currentPath;
  // For example, a currentPath of /work/a.dat adds " - a.dat" to the title, and an empty path
  // leaves the bare title.
  if (!path.empty()) title += QStringLiteral(" - ") + QString::fromStdString(path.filename().string());
  // This runs after every paint, so the title is set only when it actually changes.
  if (windowTitle() != title) setWindowTitle(title);
}

void CMainFrame::InitialiseView() {
  InitialiseEditor(*editor_);
  AfterCommand();
}

void CMainFrame::ExitCommand() {
  const ExitDecision decision = zantor::ExitCommand(*editor_);
  if (decision == ExitDecision::Stay) return;
  // QuitSaved means the exit command has already handled unsaved work, so closeEvent skips its own
  // question; any other non-Stay result still goes through that question.
  exitConfirmed_ = decision == ExitDecision::QuitSaved;
  close();
}

void CMainFrame::RunMenuItem(std::string_view text) {
  // AfterCommand runs whatever the outcome, so the view and grid reflect anything the command
  // changed.
  if (RunMenuCommand(*editor_, text) == MenuResult::NotProvided) ui_.PrintPrompt("此命令尚未提供");
  AfterCommand();
}

void CMainFrame::AfterCommand() {
  grid_->Refresh();
  ShowDocumentTitle();
  view_->update();
  // Focus returns to the view so that keys typed next reach it and not the control that was
  // clicked.
  view_->setFocus();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitStatusPanes(event->size().width());
}

void CMainFrame::FitStatusPanes(int width) {
  // Panes given up first when the status bar is short: SCRL, NUM, CAP, the unit, then the switches.
  static constexpr int kGivenUp[] = {9, 8, 7, 6, 5, 3, 2, 4};
  constexpr int kSpacing = 8;  // between panes and round them, with room for the frame
  constexpr int kGrip = 24;    // the size grip at the right end
  // A hidden label still reports these widths, so panes come back as the window widens.
  const auto need = [this](int pane) {
    const QLabel* label = targets_.panes[pane];
    return std::max(label->minimumWidth(), label->minimumSizeHint().width()) + kSpacing;
  };
  int used = kGrip;
  for (int pane = 0; pane < kStatusPaneCount; ++pane) used += need(pane);
  std::array<bool, kStatusPaneCount> shown;
  shown.fill(true);
  // For example, if all ten panes need 760 pixels and the width is 700, dropping SCRL at 38 leaves
  // 722, dropping NUM at 38 leaves 684, and the loop stops.
  for (const int pane : kGivenUp) {
    if (used <= width) break;
    shown[pane] = false;
    used -= need(pane);
  }
  // Labels whose visibility already matches are left untouched.
  for (int pane = 0; pane < kStatusPaneCount; ++pane)
    if (targets_.panes[pane]->isVisibleTo(statusBar()) != shown[pane]) targets_.panes[pane]->setVisible(shown[pane]);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  PortLink& link = editor_->port;
  // The user must agree to stop a running transfer; any answer other than Yes keeps the window
  // open.
  if (link.running) {
    if (ui_.MessageBox("提示!", kStopTransferQuestion, MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes) {
      event->ignore();
      return;
    }
    // The worker owns the port while it sends: it ends before the port is released.
    link.running->Cancel();
    link.running->Join();
  }
  // The unsaved question is asked only when the exit was not already confirmed and entity slot 1
  // of the document is occupied.
  if (!exitConfirmed_ && doc_->entities[1].Occupied() &&
      ui_.MessageBox("提示!", kCloseQuestion, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes) {
    event->ignore();
    return;
  }
  // Only a driver that opened the port is shut down, and clearing loaded afterwards marks it as
  // released.
  if (link.loaded && link.port) link.port->Shutdown();
  link.loaded = false;
  event->accept();
}

}  // namespace zantor
