// The two pages of the left panel: the property grid (label and value columns, headings that fold the
// rows below them, editors over editable values) and the calculator "计算器".
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <set>

#include "editor/editor.h"
#include "geometry/calculator_engine.h"

namespace zantor {

class PropertyGrid : public QTableWidget {
 public:
  PropertyGrid(Editor& editor, QWidget* parent = nullptr);

  /// Shows the rows of the page the editor's panel holds now; only changed cells are rewritten.
  void Refresh();
  /// Called after an edit or a choice changed the drawing or a switch.
  void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
  /// Opens the editor of a row's value, as a click in the value column does.
  void OpenEditor(int row);

 private:
  void RowClicked(int row, int column);
  void FinishEdit(int row, const QString& text);
  void FinishChoice(int row, int index);
  void ApplyFolding();

  Editor& editor_;
  std::function<void()> changed_;
  int shownPage_ = 0;
  std::set<int> foldedHeadings_;
};

class CCalculator : public QWidget {
 public:
  explicit CCalculator(QWidget* parent = nullptr);
  /// Presses the button with this caption; false when there is none.
  bool Press(const QString& caption);
  QString DisplayText() const { return display_->text(); }

 private:
  void Show();

  CalculatorEngine engine_;
  QLineEdit* display_;
  QLabel* memory_;
};

}  // namespace zantor
