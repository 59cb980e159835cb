// "加工工艺设定" on widgets, with its two questions "输入遍数" and the one before a table is stored in a
// library. The table shows the offset and five generator cells of each row; the other nine cells are
// hidden but kept. Every button reads the widgets into the request, acts through the dialog's own
// functions and shows the request again.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "app/dialog_buttons.h"
#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "technology/process_dialog.h"

namespace zantor {
namespace {

// Editable combos accept text that is not in the list, and Read takes that text through
// `currentText`.
template <size_t N>
QComboBox* NewCombo(QDialog& dialog, const char* name, const std::array<const char*, N>& items, bool editable) {
  auto* combo = new QComboBox(&dialog);
  combo->setObjectName(name);
  combo->setEditable(editable);
  for (const char* item : items) combo->addItem(QString::fromUtf8(item));
  return combo;
}

// Before every action, Read copies all widgets into the request; afterwards Show copies the
// request back. Any typing is therefore seen by the callbacks, and any change they make is shown.
class ProcessDialog {
 public:
  ProcessDialog(QWidget* parent, Cjiaggy& request) : dialog_(parent), request_(request) {
    dialog_.setObjectName("process");
    dialog_.setWindowTitle(QStringLiteral("加工工艺设定"));
    auto* table = new QGridLayout;
    // Column 0 holds the row labels, so cell column c is placed at grid column c + 1. Only the
    // first `kVisibleProcessCells` columns are shown, but hidden cells are still read and written
    // on every pass.
    for (int32_t c = 0; c < kProcessCells; ++c) {
      auto* heading = new QLabel(ToQString(CellHeading(c)), &dialog_);
      heading->setObjectName(QStringLiteral("heading%1").arg(c));
      heading->setVisible(c < kVisibleProcessCells);
      table->addWidget(heading, 0, c + 1);
    }
    for (int32_t r = 0; r < kProcessRows; ++r) {
      table->addWidget(new QLabel(QStringLiteral("第") + ToQString(RowOrdinal(r)) + QStringLiteral("次"), &dialog_), r + 1, 0);
      for (int32_t c = 0; c < kProcessCells; ++c) {
        auto* cell = new QLineEdit(&dialog_);
        cell->setObjectName(QStringLiteral("cell%1_%2").arg(r).arg(c));
        // Limited to the width of six characters plus padding.
        cell->setMaximumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        cell->setVisible(c < kVisibleProcessCells);
        cells_[r][c] = cell;
        table->addWidget(cell, r + 1, c + 1);
      }
    }

    // Material, thickness and Ra accept typed values; the punch/die and cut-off combos offer only
    // their fixed items.
    material_ = NewCombo(dialog_, "material", MaterialItems(), true);
    thickness_ = NewCombo(dialog_, "thickness", ThicknessItems(), true);
    ra_ = NewCombo(dialog_, "ra", RaItems(), true);
    passCount_ = new QLineEdit(&dialog_);
    passCount_->setObjectName("passCount");
    punchDie_ = NewCombo(dialog_, "punchDie", kProcessPunchDieItems, false);
    cutOff_ = NewCombo(dialog_, "cutOff", kProcessCutOffItems, false);
    mixed_ = Check("mixedPunchDie", "凸凹模混编");
    together_ = Check("firstPassTogether", "凸模第一遍一起完成");
    first_ = Check("firstPassFirst", "先完成第一遍");
    wire_ = new QLineEdit(&dialog_);
    wire_->setObjectName("wireDiameter");
    adjustment_ = new QLineEdit(&dialog_);
    adjustment_->setObjectName("offsetAdjustment");

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("材料"), material_);
    fields->addRow(QStringLiteral("厚度"), thickness_);
    fields->addRow(QStringLiteral("Ra值"), ra_);
    fields->addRow(QStringLiteral("切割次数"), passCount_);
    fields->addRow(QStringLiteral("凸凹模"), punchDie_);
    fields->addRow(QStringLiteral("是否一次切断:"), cutOff_);
    for (QCheckBox* check : {mixed_, together_, first_}) fields->addRow(check);
    auto* wireRow = new QHBoxLayout;
    wireRow->addWidget(wire_);
    wireRow->addWidget(Button("compensate", "补偿", [](Cjiaggy& d) { if (d.compensate) d.compensate(d); }));
    fields->addRow(QStringLiteral("钼丝直径:"), wireRow);
    auto* adjustRow = new QHBoxLayout;
    adjustRow->addWidget(Button("adjustOffsets", "调整偏移", [](Cjiaggy& d) { if (d.adjustOffsets) d.adjustOffsets(d); }));
    adjustRow->addWidget(adjustment_);
    fields->addRow(adjustRow);

    auto* libraries = new QGridLayout;
    int column = 0;
    // One column per library: "查找" in row 0 and "设为" in row 1. Object names join the folder, for
    // example "find_" plus LibraryFolder.
    for (ProcessLibrary library : {ProcessLibrary::Common, ProcessLibrary::User, ProcessLibrary::Best}) {
      const QString title = QString::fromUtf8(LibraryTitle(library));
      const QString name = QString::fromLatin1(LibraryFolder(library));
      libraries->addWidget(Button("find_" + name, QStringLiteral("查找") + title,
                                  [library](Cjiaggy& d) { if (d.find) d.find(d, library); }), 0, column);
      libraries->addWidget(Button("store_" + name, QStringLiteral("设为") + title,
                                  [library](Cjiaggy& d) { if (d.store) d.store(d, library); }), 1, column);
      ++column;
    }
    auto* rows = new QHBoxLayout;
    rows->addWidget(Button("insertRow", "插入某行工艺", [](Cjiaggy& d) { if (d.insertRow) d.insertRow(d); }));
    rows->addWidget(Button("deleteRow", "删除某行工艺", [](Cjiaggy& d) { if (d.deleteRow) d.deleteRow(d); }));
    QPushButton* ok = NewButton(dialog_, "ok", QStringLiteral("确认"));
    QPushButton* cancel = NewButton(dialog_, "cancel", QStringLiteral("取消"));
    // Show runs even when `confirm` refuses, so any change made by `confirm` becomes visible; the
    // dialog closes only when `confirm` succeeds or is unset.
    QObject::connect(ok, &QPushButton::clicked, [this] {
      Read();
      const bool stored = !request_.confirm || request_.confirm(request_);
      Show();
      if (stored) dialog_.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog_, &QDialog::reject);
    rows->addStretch();
    rows->addWidget(ok);
    rows->addWidget(cancel);

    // Connected after the items are in: choosing another mode is an action of the dialog.
    QObject::connect(punchDie_, &QComboBox::currentIndexChanged, [this](int index) {
      if (index < 0) return;
      Act([index](Cjiaggy& d) { if (d.choosePunchDie) d.choosePunchDie(d, index + 1); });
    });

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(table);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addLayout(top);
    layout->addLayout(libraries);
    layout->addLayout(rows);
    // The first Show fills the widgets; the punch/die signal is blocked there, so no action runs.
    Show();
  }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

 private:
  QCheckBox* Check(const char* name, const char* text) {
    auto* check = new QCheckBox(QString::fromUtf8(text), &dialog_);
    check->setObjectName(name);
    return check;
  }

  QPushButton* Button(const QString& name, const QString& text, std::function<void(Cjiaggy&)> action) {
    QPushButton* button = NewButton(dialog_, name, text);
    QObject::connect(button, &QPushButton::clicked, [this, action] { Act(action); });
    return button;
  }
  QPushButton* Button(const char* name, const char* text, std::function<void(Cjiaggy&)> action) {
    return Button(QString::fromLatin1(name), QString::fromUtf8(text), std::move(action));
  }

  // Read comes first so the action sees the current text, and Show comes after so the widgets
  // reflect any change.
  void Act(const std::function<void(Cjiaggy&)>& action) {
    Read();
    action(request_);
    Show();
  }

  /// The widgets into the request; "凸凹模" is the request's until a choice acts on it.
  void Read() {
    for (int32_t r = 0; r < kProcessRows; ++r)
      for (int32_t c = 0; c < kProcessCells; ++c) request_.cells[r][c] = cells_[r][c]->text().toStdString();
    request_.material = material_->currentText().toStdString();
    request_.thickness = thickness_->currentText().toStdString();
    request_.ra = ra_->currentText().toStdString();
    request_.passCount = passCount_->text().toStdString();
    // Index 1 becomes 1, and index 0 or -1 (nothing selected) becomes 0.
    request_.cutOffMode = cutOff_->currentIndex() == 1 ? 1 : 0;
    request_.mixedPunchDie = mixed_->isChecked();
    request_.firstPassTogether = together_->isChecked();
    request_.firstPassFirst = first_->isChecked();
    request_.wireDiameter = wire_->text().toStdString();
    request_.offsetAdjustment = adjustment_->text().toStdString();
  }

  /// The request into the widgets.
  void Show() {
    for (int32_t r = 0; r < kProcessRows; ++r)
      for (int32_t c = 0; c < kProcessCells; ++c) cells_[r][c]->setText(ToQString(request_.cells[r][c]));
    material_->setCurrentText(ToQString(request_.material));
    thickness_->setCurrentText(ToQString(request_.thickness));
    ra_->setCurrentText(ToQString(request_.ra));
    passCount_->setText(ToQString(request_.passCount));
    {
      // Blocks the signal until the end of this scope, so showing the mode does not call
      // `choosePunchDie` again.
      const QSignalBlocker quiet(punchDie_);
      // `punchDie` 1 maps to index 0 and any other value to index 1, the reverse of the +1 mapping
      // in the handler.
      punchDie_->setCurrentIndex(request_.punchDie == 1 ? 0 : 1);
    }
    // `cutOffMode` 0 maps to index 0 and any other value to index 1.
    cutOff_->setCurrentIndex(request_.cutOffMode == 0 ? 0 : 1);
    mixed_->setChecked(request_.mixedPunchDie);
    together_->setChecked(request_.firstPassTogether);
    first_->setChecked(request_.firstPassFirst);
    wire_->setText(ToQString(request_.wireDiameter));
    adjustment_->setText(ToQString(request_.offsetAdjustment));
  }

  QDialog dialog_;
  Cjiaggy& request_;
  std::array<std::array<QLineEdit*, kProcessCells>, kProcessRows> cells_{};
  QComboBox* material_ = nullptr;
  QComboBox* thickness_ = nullptr;
  QComboBox* ra_ = nullptr;
  QLineEdit* passCount_ = nullptr;
  QComboBox* punchDie_ = nullptr;
  QComboBox* cutOff_ = nullptr;
  QCheckBox* mixed_ = nullptr;
  QCheckBox* together_ = nullptr;
  QCheckBox* first_ = nullptr;
  QLineEdit* wire_ = nullptr;
  QLineEdit* adjustment_ = nullptr;
};

// A question with "确认" and "取消" (or "确定" and "取消") under its text or its edits.
struct QuestionDialog {
  // The caller adds rows to `form`. OK accepts and "取消" rejects, and neither writes anything.
  QuestionDialog(QWidget* parent, const char* name, const QString& caption, const char* okText) : dialog(parent) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8(okText), &dialog);
    ok->setObjectName("ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), &dialog);
    cancel->setObjectName("cancel");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
  }

  QDialog dialog;
  QFormLayout* form = new QFormLayout;
};

}  // namespace

bool RunProcessDialog(QWidget* parent, Cjiaggy& request) { return ProcessDialog(parent, request).Run(); }

// The typed row text goes into the request only when the dialog is accepted, and it is not
// checked.
bool RunRowNumberDialog(QWidget* parent, RowNumberRequest& request) {
  QuestionDialog d(parent, "rowNumber", QStringLiteral("输入遍数"), "确定");
  auto* row = new QLineEdit(ToQString(request.row), &d.dialog);
  row->setObjectName("row");
  d.form->addRow(QStringLiteral("遍数："), row);
  if (d.dialog.exec() != QDialog::Accepted) return false;
  request.row = row->text().toStdString();
  return true;
}

// Caption and text both come from the request; the answer is only the return value.
bool RunStoreProcessDialog(QWidget* parent, StoreProcessRequest& request) {
  QuestionDialog d(parent, "storeProcess", ToQString(request.caption), "确认");
  auto* text = new QLabel(ToQString(request.text), &d.dialog);
  text->setObjectName("text");
  d.form->addRow(text);
  return d.dialog.exec() == QDialog::Accepted;
}

}  // namespace zantor
