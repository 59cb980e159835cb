// The small dialogs of path definition and of the cut-area query: "是否清除已有加工路径" (Cquerdlg),
// "切入点参数" (Czhixdlg), "钼丝补偿偏移方向" (Cinoffdlg) and "请输入高度"; and "清角深度". The fields are handed back as
// typed; the commands check the numbers.
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "cam/path_dialogs.h"
#include "editor/measure_commands.h"
#include "technology/clear_corner_depth.h"

namespace zantor {
namespace {

// `accepts` chooses whether the click closes the dialog through accept or through reject.
QPushButton* AddButton(QDialog& dialog, QHBoxLayout* row, const char* name, const char* text, bool accepts) {
  auto* button = new QPushButton(QString::fromUtf8(text), &dialog);
  button->setObjectName(name);
  QObject::connect(button, &QPushButton::clicked, &dialog, accepts ? &QDialog::accept : &QDialog::reject);
  row->addWidget(button);
  return button;
}

/// A dialog with a caption, a form of rows and a row of buttons below it.
struct FormDialog {
  // `form` and `buttons` are already made by their member initializers here. The dialog's layout
  // takes ownership of them, and rows added later show up in place.
  FormDialog(QWidget* parent, const char* name, const char* caption) : dialog(parent) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(QString::fromUtf8(caption));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
  }

  QLineEdit* Edit(const char* name, const char* label, const std::string& text) {
    auto* edit = new QLineEdit(ToQString(text), &dialog);
    edit->setObjectName(name);
    form->addRow(QString::fromUtf8(label), edit);
    return edit;
  }

  /// The OK and cancel buttons with the dialog's own captions.
  void OkCancel(const char* ok, const char* cancel) {
    // The OK button is the default, so Enter accepts the dialog.
    AddButton(dialog, buttons, "ok", ok, true)->setDefault(true);
    AddButton(dialog, buttons, "cancel", cancel, false);
  }

  bool Run() { return dialog.exec() == QDialog::Accepted; }

  QDialog dialog;
  QFormLayout* form = new QFormLayout;
  QHBoxLayout* buttons = new QHBoxLayout;
};

}  // namespace

// The request carries no fields; the answer is only the return value.
bool RunClearPathsDialog(QWidget* parent, ClearPathsRequest&) {
  FormDialog d(parent, "clearPaths", "是否清除已有加工路径");
  d.OkCancel("确认", "取消");
  return d.Run();
}

bool RunCutInPointDialog(QWidget* parent, CutInPointRequest& request) {
  FormDialog d(parent, "cutInPoint", "切入点参数");
  // The order here must match `fields` below, because the loop pairs them by index.
  QLineEdit* edits[] = {d.Edit("threadX", "起点X", request.threadX), d.Edit("threadY", "起点Y", request.threadY),
                        d.Edit("cutInX", "末点X", request.cutInX), d.Edit("cutInY", "末点Y", request.cutInY)};
  d.OkCancel("确定", "取消");
  // Cancelling leaves every field of the request as it was.
  if (!d.Run()) return false;
  std::string* fields[] = {&request.threadX, &request.threadY, &request.cutInX, &request.cutInY};
  for (int k = 0; k < 4; ++k) *fields[k] = edits[k]->text().toStdString();
  return true;
}

// The left and right buttons write `request.side` as soon as they are clicked, and `amount` is
// copied back whether the dialog is accepted or not. Only the return value tells the caller which
// happened.
bool RunCompensationDialog(QWidget* parent, CompensationRequest& request) {
  FormDialog d(parent, "compensation", "钼丝补偿偏移方向");
  QLineEdit* amount = d.Edit("amount", "钼丝补偿量:", request.amount);
  auto* side = new QLabel(QString::fromUtf8(OffsetSideText(request.side)), &d.dialog);
  side->setObjectName("side");
  d.form->addRow(QStringLiteral("当前偏移方向："), side);
  auto* sides = new QHBoxLayout;
  // Value 0 is the left button and value 1 is the right button; the label shows OffsetSideText of
  // the chosen value.
  for (const int value : {0, 1}) {
    auto* button = new QPushButton(value == 0 ? QStringLiteral("左") : QStringLiteral("右"), &d.dialog);
    button->setObjectName(value == 0 ? "left" : "right");
    QObject::connect(button, &QPushButton::clicked, [&request, side, value] {
      request.side = value;
      side->setText(QString::fromUtf8(OffsetSideText(value)));
    });
    sides->addWidget(button);
  }
  d.form->addRow(sides);
  d.OkCancel("确认", "取消");
  const bool accepted = d.Run();
  request.amount = amount->text().toStdString();
  return accepted;
}

bool RunWorkpieceHeightDialog(QWidget* parent, WorkpieceHeightRequest& request) {
  FormDialog d(parent, "workpieceHeight", "请输入高度");
  QLineEdit* height = d.Edit("height", "工件高度：", request.height);
  // A row with an empty label that shows only the unit beside the edit.
  d.form->addRow(QString(), new QLabel(QStringLiteral("mm"), &d.dialog));
  d.OkCancel("确    认", "取    消");
  if (!d.Run()) return false;
  request.height = height->text().toStdString();
  return true;
}

bool RunClearCornerDepthDialog(QWidget* parent, ClearCornerDepthRequest& request) {
  FormDialog d(parent, "clearCornerDepth", "清角深度");
  // The text is returned exactly as typed; the label gives micrometres as the unit.
  QLineEdit* depth = d.Edit("depth", "清角深度(单位微米):", request.depthUm);
  d.OkCancel("确认", "取消");
  if (!d.Run()) return false;
  request.depthUm = depth->text().toStdString();
  return true;
}

}  // namespace zantor
