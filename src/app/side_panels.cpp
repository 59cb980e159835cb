/*
 * Provides the two widgets of the left panel. PropertyGrid mirrors editor_.panel.rows in a
 * two-column table. Refresh rewrites only the cell texts that changed and resets the table when
 * the page or the row count changes. Heading rows span both columns and fold the rows below them.
 * A click on a heading toggles its fold; a click in the value column opens a combo box or a line
 * edit. That editor writes back through ApplyPropertyEdit or ApplyPropertyChoice, then the grid
 * refreshes and calls the changed handler. CCalculator feeds its buttons to a CalculatorEngine and
 * copies the engine's display and memory indicator after every key.
 */
#include "app/side_panels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_ui.h"
#include "editor/property_panel.h"

namespace zantor {
namespace {

// Grey background of heading rows.
const QColor kHeadingBackground(220, 220, 220);

// Creates a missing cell on demand with only ItemIsEnabled set, so the cell can be neither
// selected nor edited in place; the table takes ownership of it.
QTableWidgetItem* ItemAt(QTableWidget& table, int row, int column) {
  QTableWidgetItem* item = table.item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    table.setItem(row, column, item);
  }
  return item;
}

void SetText(QTableWidget& table, int row, int column, const QString& text) {
  QTableWidgetItem* item = ItemAt(table, row, column);
  // Skips setText when the text is unchanged, so that a refresh touches only the cells that
  // changed.
  if (item->text() != text) item->setText(text);
}

}  // namespace

PropertyGrid::PropertyGrid(Editor& editor, QWidget* parent) : QTableWidget(0, 2, parent), editor_(editor) {
  setObjectName("propertyGrid");
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
  // Each row is the font height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Edit triggers are off, so values change only through the editors that OpenEditor places.
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { RowClicked(row, column); });
  Refresh();
}

void PropertyGrid::Refresh() {
  const std::vector<PropertyRow>& rows = editor_.panel.rows;
  // A new page or a new row count means the row indexes refer to other rows, so the folds and
  // spans are dropped. With the same page and count, both survive a refresh of the values.
  if (shownPage_ != editor_.panel.propertyPage || rowCount() != static_cast<int>(rows.size())) {
    shownPage_ = editor_.panel.propertyPage;
    foldedHeadings_.clear();
    clearSpans();
    setRowCount(static_cast<int>(rows.size()));
  }
  // rowCount() equals rows.size() here because of the reset above.
  for (int r = 0; r < rowCount(); ++r) {
    const PropertyRow& row = rows[r];
    SetText(*this, r, 0, ToQString(row.label));
    SetText(*this, r, 1, ToQString(row.value));
    QTableWidgetItem* label = ItemAt(*this, r, 0);
    // A heading that already spans both columns was styled on an earlier call, so the bold font,
    // background and span are applied only once.
    if (row.heading && columnSpan(r, 0) == 1) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      label->setBackground(kHeadingBackground);
      setSpan(r, 0, 1, 2);
    }
    // Read-only values are grey and editable values are dark blue.
    ItemAt(*this, r, 1)->setForeground(row.readOnly ? QColor(90, 90, 90) : QColor(0, 0, 160));
  }
  ApplyFolding();
}

// Rows are walked top-down: each heading decides whether the rows after it, up to the next
// heading, are hidden. Headings themselves stay visible, and rows above the first heading are
// never hidden.
void PropertyGrid::ApplyFolding() {
  bool hidden = false;
  for (int r = 0; r < rowCount(); ++r) {
    const bool heading = editor_.panel.rows[r].heading;
    if (heading) hidden = foldedHeadings_.count(r) > 0;
    setRowHidden(r, !heading && hidden);
  }
}

void PropertyGrid::RowClicked(int row, int column) {
  if (row < 0 || row >= static_cast<int>(editor_.panel.rows.size())) return;
  if (editor_.panel.rows[row].heading) {
    // erase returns 0 when the heading was not folded, in which case it is inserted; this toggles
    // the fold.
    if (!foldedHeadings_.erase(row)) foldedHeadings_.insert(row);
    ApplyFolding();
    return;
  }
  // A click on the label of an ordinary row does nothing.
  if (column == 1) OpenEditor(row);
}

void PropertyGrid::OpenEditor(int row) {
  if (row < 0 || row >= static_cast<int>(editor_.panel.rows.size())) return;
  const PropertyRow& property = editor_.panel.rows[row];
  // No editor is opened for headings or read-only values, nor when the cell already holds one, so
  // a second click cannot stack a second editor.
  if (property.heading || property.readOnly || cellWidget(row, 1)) return;
  if (property.choice) {
    auto* box = new QComboBox(this);
    box->setObjectName("choiceEditor");
    // The options arrive as one string with '#' between the choices; for example "A#B#C" gives
    // three entries, and FinishChoice receives the index within that list.
    box->addItems(ToQString(property.options).split('#'));
    box->setCurrentText(ToQString(property.value));
    // activated fires only on a user's pick, not on the setCurrentText above.
    connect(box, &QComboBox::activated, this, [this, row](int index) { FinishChoice(row, index); });
    setCellWidget(row, 1, box);
    box->setFocus();
    box->showPopup();
  } else {
    auto* edit = new QLineEdit(ToQString(property.value).trimmed(), this);
    edit->setObjectName("valueEditor");
    connect(edit, &QLineEdit::editingFinished, this, [this, row, edit] {
      edit->disconnect(this);  // Enter and the loss of focus both finish an edit: apply it once
      FinishEdit(row, edit->text());
    });
    setCellWidget(row, 1, edit);
    edit->setFocus();
    edit->selectAll();
  }
}

void PropertyGrid::FinishEdit(int row, const QString& text) {
  // The editor is taken out of the cell before the value is applied, so that Refresh shows the new
  // value in the plain item.
  removeCellWidget(row, 1);
  ApplyPropertyEdit(editor_, row, text.toStdString());
  // The edit can change the rows themselves, so the grid is refreshed before the owner is told
  // through the handler.
  Refresh();
  if (changed_) changed_();
}

void PropertyGrid::FinishChoice(int row, int index) {
  removeCellWidget(row, 1);
  ApplyPropertyChoice(editor_, row, index);
  Refresh();
  if (changed_) changed_();
}

CCalculator::CCalculator(QWidget* parent) : QWidget(parent) {
  setObjectName("calculator");
  using K = CalculatorKey;
  // A 6 by 6 grid of keys by row; Pi is added afterwards across the whole seventh row.
  static constexpr K kLayout[][6] = {
      {K::Backspace, K::ClearEntry, K::MemoryClear, K::MemoryRecall, K::MemoryStore, K::MemoryAdd},
      {K::Digit7, K::Digit8, K::Digit9, K::Divide, K::Sqrt, K::Square},
      {K::Digit4, K::Digit5, K::Digit6, K::Multiply, K::Percent, K::Cube},
      {K::Digit1, K::Digit2, K::Digit3, K::Subtract, K::Reciprocal, K::Power},
      {K::Digit0, K::ChangeSign, K::Point, K::Add, K::Equals, K::Factorial},
      {K::Sin, K::Cos, K::Tan, K::Cot, K::Ln, K::Log},
  };
  display_ = new QLineEdit(this);
  display_->setObjectName("display");
  display_->setReadOnly(true);
  display_->setAlignment(Qt::AlignRight);
  memory_ = new QLabel(this);
  memory_->setObjectName("memory");
  memory_->setFixedWidth(16);
  auto* top = new QHBoxLayout;
  top->addWidget(memory_);
  top->addWidget(display_, 1);
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  // Each button presses its key and then shows the result. The Ignored horizontal policy lets the
  // columns share the width whatever their captions are, with a minimum of 24 pixels.
  const auto addButton = [&](K key, int row, int column, int span) {
    auto* button = new QPushButton(ToQString(std::string(CalculatorCaption(key))), this);
    button->setMinimumWidth(24);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, [this, key] {
      engine_.PressKey(key);
      Show();
    });
    grid->addWidget(button, row, column, 1, span);
  };
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) addButton(kLayout[r][c], r, c, 1);
  addButton(K::Pi, 6, 0, 6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(grid);
  layout->addStretch(1);
}

// Takes the same path as a click, chosen by caption; an unknown caption leaves the engine
// untouched and returns false.
bool CCalculator::Press(const QString& caption) {
  const std::optional<CalculatorKey> key = CalculatorKeyForCaption(caption.toStdString());
  if (!key) return false;
  engine_.PressKey(*key);
  Show();
  return true;
}

void CCalculator::Show() {
  display_->setText(ToQString(engine_.Display()));
  memory_->setText(ToQString(std::string(engine_.MemoryIndicator())));
}

}  // namespace zantor
