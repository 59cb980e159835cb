// The dialogs "多遍切割" and "修改加工参数" on widgets. The edits of "多遍切割" are read-only: its "修改"
// buttons choose the edit the on-screen keypad writes into; that edit is marked and takes the digits and
// Backspace of the keyboard too. Every button and key acts on the request through the dialog's own
// functions, and the widgets then show the request again.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_buttons.h"
#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "cam/pass_plan_dialogs.h"

namespace zantor {
namespace {

// Index of the last pass. Its row is built like the others and stays in `edits_`, so Show still
// fills it, but the constructor hides its label, edit and button.
constexpr int32_t kHiddenPassOffset = kPassCount - 1;  // "第十遍补偿:" is not shown
// Marks the edit that is the keypad's current target; Show clears this style on every other edit.
const QString kTargetStyle = QStringLiteral("QLineEdit { background: #ffff99; border: 2px solid #0050c0; }");

/// Hands the key presses of the widgets it watches to `onKey`, which says whether it took them.
class KeyWatcher : public QObject {
 public:
  explicit KeyWatcher(std::function<bool(const QKeyEvent&)> onKey) : onKey_(std::move(onKey)) {}

 protected:
  // A key press that `onKey_` accepts is consumed here, so the watched widget never sees it.
  // Declined keys and all other events go on to normal handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && onKey_(static_cast<const QKeyEvent&>(*event))) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(const QKeyEvent&)> onKey_;
};

// Holds the request by reference and never keeps its own copy of the values. Buttons and keys
// change the request only through Act, and Act ends with Show. The widgets are therefore rebuilt
// from the request after every action; the two combo boxes are the only widgets that write into it
// directly.
class MultiPassDialog {
 public:
  MultiPassDialog(QWidget* parent, Cduobqgdlg& request) : dialog_(parent), request_(request) {
    dialog_.setObjectName("multiPass");
    dialog_.setWindowTitle(QStringLiteral("多遍切割"));
    auto* grid = new QGridLayout;
    int row = 0;
    // KeypadRow does not advance `row`, so each keypad row shares its grid row with the combo that
    // follows (columns 0–2 and 3–5). Only `row++` in the Combo call moves to the next row.
    KeypadRow(grid, row, "passCount", "切割次数:", KeypadField::PassCount);
    punchDie_ = Combo(grid, row++, "punchDie", "凸/凹模:", kPunchDieChoices, &Cduobqgdlg::punchDie);
    KeypadRow(grid, row, "baseOffset", "偏移量:", KeypadField::BaseOffset);
    cutOffChoice_ = Combo(grid, row++, "cutOffChoice", "是否一次切断:", kCutOffChoices, &Cduobqgdlg::cutOffChoice);
    grid->addWidget(new QLabel(QStringLiteral("参数(脉宽 脉间 功率管 进给)"), &dialog_), row++, 3, 1, 3);
    for (int32_t k = 0; k < kPassCount; ++k) {
      const QString n = QString::number(k + 1);
      const QString label = QStringLiteral("第") + ToQString(PassOrdinal(k)) + QStringLiteral("遍补偿:");
      // Each pass row holds the keypad edit in columns 0–2, the read-only parameter text in
      // columns 3–4 and its own "修改" button in column 5.
      auto [labelWidget, edit, modify] = KeypadRow(grid, row, "passOffset" + n, label, PassOffsetField(k));
      if (k == kHiddenPassOffset)
        for (QWidget* w : {static_cast<QWidget*>(labelWidget), static_cast<QWidget*>(edit), static_cast<QWidget*>(modify)})
          w->hide();
      auto* parameters = new QLineEdit(&dialog_);
      parameters->setObjectName("passParameters" + n);
      parameters->setReadOnly(true);
      parameters_.push_back(parameters);
      grid->addWidget(parameters, row, 3, 1, 2);
      QPushButton* editPass = NewButton(dialog_, "modifyParameters" + n, QStringLiteral("修改"));
      grid->addWidget(editPass, row++, 5);
      // `editPass` is optional and receives the zero-based pass index, for example 0 for the first
      // row.
      QObject::connect(editPass, &QPushButton::clicked, [this, k] { Act([k](Cduobqgdlg& d) { if (d.editPass) d.editPass(d, k); }); });
    }
    KeypadRow(grid, row, "cutOffOffset", "切断补偿:", KeypadField::CutOffOffset);
    // The cut-off row has no combo, so the row is advanced here instead.
    ++row;

    auto* keypad = new QGridLayout;
    const char* keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0"};
    // Three keys per row: i = 0..8 fill rows 0–2, and i = 9 ("0") falls to row 3, column 0. Back
    // takes row 3, column 1. The views point at string literals, which have static storage, so the
    // lambdas in Key may keep them.
    for (int i = 0; i < 10; ++i) Key(keypad, i / 3, i % 3, "key" + QString::fromLatin1(keys[i]), keys[i]);
    Key(keypad, 3, 1, "keyBack", kKeypadBack);

    QPushButton* autoOffsets = NewButton(dialog_, "autoOffsets", QStringLiteral("自动计算多次切割补偿"));
    QPushButton* ok = NewButton(dialog_, "ok", QStringLiteral("确认"));
    QPushButton* cancel = NewButton(dialog_, "cancel", QStringLiteral("取消"));
    QObject::connect(autoOffsets, &QPushButton::clicked, [this] { Act([](Cduobqgdlg& d) { if (d.autoOffsets) d.autoOffsets(d); }); });
    QObject::connect(ok, &QPushButton::clicked, [this] {
      // With no `confirm` callback OK accepts at once; otherwise `confirm` can refuse and the
      // dialog stays open.
      if (!request_.confirm || request_.confirm(request_)) dialog_.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog_, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {autoOffsets, ok, cancel}) buttons->addWidget(b);

    // The filter sits on the dialog and on every edit, so typed digits reach TypeKey wherever the
    // focus is among them.
    dialog_.installEventFilter(&keys_);
    for (const auto& [field, edit] : edits_) edit->installEventFilter(&keys_);

    auto* sides = new QHBoxLayout;
    sides->addLayout(grid);
    sides->addLayout(keypad);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addLayout(sides);
    layout->addLayout(buttons);
    // Runs after the combos are connected. When ShowChoice selects an item, the handler writes
    // that same value back; when nothing matches (index -1), the handler skips the write.
    Show();
  }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

 private:
  struct KeypadWidgets {
    QLabel* label;
    QLineEdit* edit;
    QPushButton* modify;
  };

  // A label, the read-only edit and its "修改" button in columns 0 to 2 of the row.
  KeypadWidgets KeypadRow(QGridLayout* grid, int row, const QString& name, const QString& label, KeypadField field) {
    auto* text = new QLabel(label, &dialog_);
    auto* edit = new QLineEdit(&dialog_);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Wide enough for the base offset as "%lf " shows it, the widest text these edits hold.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("100.000000 ")) + 12);
    QPushButton* modify = NewButton(dialog_, "modify" + name.left(1).toUpper() + name.mid(1), QStringLiteral("修改"));
    // Choosing a target goes through Act, so Show then gives the new target its style and focus.
    QObject::connect(modify, &QPushButton::clicked, [this, field] { Act([field](Cduobqgdlg& d) { ChooseKeypadTarget(d, field); }); });
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(modify, row, 2);
    // `edits_` keeps creation order, and both Show and the filter setup walk it in that order.
    edits_.emplace_back(field, edit);
    return {text, edit, modify};
  }

  KeypadWidgets KeypadRow(QGridLayout* grid, int row, const char* name, const char* label, KeypadField field) {
    return KeypadRow(grid, row, QString::fromLatin1(name), QString::fromUtf8(label), field);
  }

  // A combo box in columns 3 to 5 of the row; choosing an item writes its value into the request.
  QComboBox* Combo(QGridLayout* grid, int row, const char* name, const char* label,
                   std::span<const ComboChoice> choices, int32_t Cduobqgdlg::*chosen) {
    auto* combo = new QComboBox(&dialog_);
    combo->setObjectName(name);
    for (const ComboChoice& choice : choices) combo->addItem(QString::fromUtf8(choice.text));
    grid->addWidget(new QLabel(QString::fromUtf8(label), &dialog_), row, 3);
    grid->addWidget(combo, row, 4, 1, 2);
    // Connected once the items are in, so that the first item the box selects by itself chooses nothing.
    QObject::connect(combo, &QComboBox::currentIndexChanged, [this, choices, chosen](int index) {
      // Index -1 (selection cleared) writes nothing, so the request keeps a value that is not in
      // the list.
      if (index >= 0) request_.*chosen = choices[static_cast<size_t>(index)].value;
    });
    return combo;
  }

  /// Selects the item whose value is `value`, or none.
  static void ShowChoice(QComboBox* combo, std::span<const ComboChoice> choices, int32_t value) {
    int index = -1;
    for (size_t i = 0; i < choices.size(); ++i)
      if (choices[i].value == value) index = static_cast<int>(i);
    combo->setCurrentIndex(index);
  }

  void Key(QGridLayout* keypad, int row, int column, const QString& name, std::string_view key) {
    QPushButton* button = NewButton(dialog_, name, ToQString(key));
    keypad->addWidget(button, row, column);
    QObject::connect(button, &QPushButton::clicked, [this, key] { Act([key](Cduobqgdlg& d) { PressKeypad(d, key); }); });
  }

  // A digit or Backspace typed while an edit is the keypad's target goes where the keypad's key would.
  bool TypeKey(const QKeyEvent& event) {
    // With no target, keys are not taken and behave normally.
    if (request_.keypadTarget == KeypadField::None) return false;
    if (event.key() == Qt::Key_Backspace) {
      Act([](Cduobqgdlg& d) { PressKeypad(d, kKeypadBack); });
      return true;
    }
    const QString text = event.text();
    // `isDigit` also accepts non-ASCII digits such as U+0663, and all of them lie above '9'. The
    // bound therefore leaves only '0'–'9'.
    if (text.size() != 1 || !text[0].isDigit() || text[0].unicode() > '9') return false;
    const std::string digit(1, static_cast<char>(text[0].unicode()));
    // Capturing `digit` by reference works because Act calls the action before returning.
    Act([&digit](Cduobqgdlg& d) { PressKeypad(d, digit); });
    return true;
  }

  template <typename Action>
  void Act(Action action) {
    // Show runs even when the action changes nothing, for example when a callback is unset.
    action(request_);
    Show();
  }

  /// The request into the widgets.
  void Show() {
    for (const auto& [field, edit] : edits_) {
      edit->setText(ToQString(KeypadFieldText(request_, field)));
      const bool target = field == request_.keypadTarget;
      edit->setStyleSheet(target ? kTargetStyle : QString());
      // Focus moves to the target so its key presses reach the watcher; the hasFocus test avoids
      // refocusing it again on every Show.
      if (target && !edit->hasFocus()) edit->setFocus(Qt::OtherFocusReason);
    }
    // `parameters_` has one edit per pass, pushed in pass order by the constructor.
    for (int32_t k = 0; k < kPassCount; ++k) parameters_[k]->setText(ToQString(request_.passParameters[k]));
    ShowChoice(punchDie_, kPunchDieChoices, request_.punchDie);
    ShowChoice(cutOffChoice_, kCutOffChoices, request_.cutOffChoice);
  }

  QDialog dialog_;
  Cduobqgdlg& request_;
  KeyWatcher keys_{[this](const QKeyEvent& event) { return TypeKey(event); }};
  // Each keypad field paired with its edit. Show uses the pairs to fill texts and to find the
  // target.
  std::vector<std::pair<KeypadField, QLineEdit*>> edits_;
  std::vector<QLineEdit*> parameters_;
  QComboBox* punchDie_ = nullptr;
  QComboBox* cutOffChoice_ = nullptr;
};

// A group of check boxes named after the group and their values.
template <size_t N>
std::vector<QCheckBox*> Ticks(QDialog& dialog, QVBoxLayout* layout, const char* title, const char* name,
                              const std::array<int32_t, N>& values, const std::array<bool, N>& ticked) {
  // Check boxes are named by prefix plus value; for example "width" and value 32 give "width32".
  // `values[i]` and `ticked[i]` describe the same box.
  auto* box = new QGroupBox(QString::fromUtf8(title), &dialog);
  auto* row = new QHBoxLayout(box);
  std::vector<QCheckBox*> checks;
  for (size_t i = 0; i < N; ++i) {
    auto* check = new QCheckBox(QString::number(values[i]), &dialog);
    check->setObjectName(QString::fromLatin1(name) + QString::number(values[i]));
    check->setChecked(ticked[i]);
    row->addWidget(check);
    checks.push_back(check);
  }
  layout->addWidget(box);
  return checks;
}

template <size_t N>
void ReadTicks(const std::vector<QCheckBox*>& checks, std::array<bool, N>& ticked) {
  // Reads back by position; Ticks built exactly N boxes in the same order.
  for (size_t i = 0; i < N; ++i) ticked[i] = checks[i]->isChecked();
}

}  // namespace

// The dialog object lives only for the duration of the Run call.
bool RunMultiPassDialog(QWidget* parent, Cduobqgdlg& request) { return MultiPassDialog(parent, request).Run(); }

// The check boxes and feed are copied into the request only when OK is pressed, before `confirm`.
// If `confirm` refuses, the request already holds the edits and the dialog stays open. Cancel
// leaves the request unchanged.
bool RunPassParametersDialog(QWidget* parent, Cjiagcsdlg& request) {
  QDialog dialog(parent);
  dialog.setObjectName("passParameters");
  dialog.setWindowTitle(QStringLiteral("修改加工参数"));
  auto* layout = new QVBoxLayout(&dialog);
  const std::vector<QCheckBox*> width = Ticks(dialog, layout, "脉宽:", "width", kPulseWidthSteps, request.width);
  const std::vector<QCheckBox*> interval = Ticks(dialog, layout, "脉间:", "interval", kPulseIntervalSteps, request.interval);
  const std::vector<QCheckBox*> tubes =
      Ticks(dialog, layout, "功率管:", "tube", std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}, request.powerTubes);
  auto* feedRow = new QHBoxLayout;
  auto* feed = new QLineEdit(ToQString(request.feed), &dialog);
  feed->setObjectName("feed");
  feedRow->addWidget(new QLabel(QStringLiteral("进给:"), &dialog));
  feedRow->addWidget(feed);
  layout->addLayout(feedRow);
  QPushButton* ok = NewButton(dialog, "ok", QStringLiteral("确认"));
  QPushButton* cancel = NewButton(dialog, "cancel", QStringLiteral("取消"));
  ok->setDefault(true);
  // The lambda captures the locals by reference; this works because `exec()` runs the clicks
  // inside this function.
  QObject::connect(ok, &QPushButton::clicked, [&] {
    ReadTicks(width, request.width);
    ReadTicks(interval, request.interval);
    ReadTicks(tubes, request.powerTubes);
    request.feed = feed->text().toStdString();
    if (!request.confirm || request.confirm(request)) dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zantor
