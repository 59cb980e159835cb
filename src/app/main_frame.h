// The main window: the drawing view, the three tool bars, the left panel with the property grid and
// the calculator, the command window at the bottom, the status bar with its ten panes and the menus.
// It owns the one document and its editor.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/qt_ui.h"
#include "editor/editor.h"

class QDockWidget;
class QTabWidget;
class QToolBar;
class QMenu;

namespace zantor {

class CZANTORView;
class CommandWindow;
class PropertyGrid;
class CCalculator;
class PortDriver;
struct MenuItem;

class CMainFrame : public QMainWindow {
 public:
  /// Builds the window on a document whose working folders live under programDir, and initialises it
  /// as a new drawing window does.
  explicit CMainFrame(const std::filesystem::path& programDir, QWidget* parent = nullptr);
  ~CMainFrame() override;

  Document& Doc() { return *doc_; }
  Editor& EditorCore() { return *editor_; }
  CZANTORView* View() { return view_; }
  CommandWindow* Commands() { return commands_; }
  PropertyGrid* Properties() { return grid_; }
  CCalculator* Calculator() { return calculator_; }
  QTabWidget* SideTabs() { return tabs_; }
  QDockWidget* PropertyBar() { return propertyBar_; }
  QDockWidget* CommandBar() { return commandBar_; }
  QToolBar* SystemBar() { return systemBar_; }
  QToolBar* DrawingBar() { return drawingBar_; }
  QToolBar* EditBar() { return editBar_; }
  /// The menu item or tool-bar action with this text (menu text with its "&" mnemonic, or a tool tip).
  QAction* ActionByText(const QString& text) const;
  /// The text of a status pane.
  QString PaneText(int pane) const;

  /// The port driver start-up made and whether it opened the port; released on closing, after a running
  /// transfer has ended.
  void SetPortDriver(PortDriver* driver, bool loaded);

  // Commands of the shell.
  void InitialiseView();
  void ExitCommand();
  /// Runs the menu item or tool-bar button of that text in the editor.
  void RunMenuItem(std::string_view text);
  /// Repaints the view and refreshes the property grid and the title after a command.
  void AfterCommand();
  /// The program's title followed by the file name of the document, when it has one: the file the
  /// next save writes.
  void ShowDocumentTitle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildPanels();
  void BuildStatusBar();
  /// Hides the status panes that do not fit beside each other in a window this wide, the keyboard lock
  /// indicators first, and shows them again when they fit.
  void FitStatusPanes(int width);
  void BuildMenus();
  void BuildToolBars();
  void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, size_t& at);
  QAction* MakeAction(const MenuItem& item);
  QToolBar* MakeToolBar(const char* name);

  std::unique_ptr<Document> doc_;
  std::unique_ptr<Editor> editor_;
  QtUi ui_;
  CZANTORView* view_ = nullptr;
  CommandWindow* commands_ = nullptr;
  PropertyGrid* grid_ = nullptr;
  CCalculator* calculator_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QDockWidget* propertyBar_ = nullptr;
  QDockWidget* commandBar_ = nullptr;
  QToolBar* systemBar_ = nullptr;
  QToolBar* drawingBar_ = nullptr;
  QToolBar* editBar_ = nullptr;
  QtUi::Targets targets_;
  std::vector<std::pair<QAction*, bool (*)(CMainFrame&)>> checkedActions_;
  bool exitConfirmed_ = false;
};

/// Prints the picture the view paints now, scaled to fit the page: a printer's, or any paint device.
void PrintView(Editor& editor, class QPaintDevice& page);

}  // namespace zantor
