// The dialogs of the controller link: the transfer-mode dialog of "开始传送", the progress dialog of a
// running transfer, the transfer window ("同步传送"/"应答传送" and the wireless send window) and the
// wireless device list.
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialog_buttons.h"
#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "controller/transfer_commands.h"
#include "controller/wireless_commands.h"

namespace zantor {
namespace {

// The progress dialog reads the job every 50 ms, so its label and bar may trail the worker by up
// to one period.
constexpr int kProgressPollMs = 50;

// Read on every poll tick, for example "已发送 120 / 480 个符号".
QString ProgressText(const TransferJob& job) {
  return ToQString("已发送 " + std::to_string(job.Sent()) + " / " + std::to_string(job.Total()) + " 个符号");
}

}  // namespace

// Preselects Answer only when request.mode is Answer, otherwise Sync. A radio click writes
// request.mode and calls chooseMode at once, so both happen even if the dialog is then cancelled.
// Returns false on cancel or close.
bool RunTransferModeDialog(QWidget* parent, TransferModeRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName("transferMode");
  dialog.setWindowTitle(QStringLiteral("提示"));
  auto* sync = new QRadioButton(QStringLiteral("同步"), &dialog);
  auto* answer = new QRadioButton(QStringLiteral("应答"), &dialog);
  sync->setObjectName("sync");
  answer->setObjectName("answer");
  (request.mode == TransferMode::Answer ? answer : sync)->setChecked(true);
  // The lambdas capture request by reference, which holds because exec() returns before this
  // function does.
  for (auto [button, mode] : {std::pair{sync, TransferMode::Sync}, std::pair{answer, TransferMode::Answer}})
    QObject::connect(button, &QRadioButton::clicked, &dialog, [&request, mode] {
      request.mode = mode;
      if (request.chooseMode) request.chooseMode(mode);
    });
  auto* startLine = new QLineEdit(ToQString(request.startLine), &dialog);
  startLine->setObjectName("startLine");

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("ok");
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName("cancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("点击确定开始发送，开始发送后请不要动计算机。"), &dialog));
  auto* modes = new QHBoxLayout;
  modes->addWidget(sync);
  modes->addWidget(answer);
  layout->addLayout(modes);
  auto* start = new QHBoxLayout;
  start->addWidget(new QLabel(QStringLiteral("起始段:"), &dialog));
  start->addWidget(startLine);
  layout->addLayout(start);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The start line is copied back only when the dialog is accepted; a cancel leaves
  // request.startLine as it was.
  request.startLine = startLine->text().toStdString();
  return true;
}

/// Returns once the transfer has ended or was asked to stop.
bool RunTransferProgressDialog(QWidget* parent, TransferProgressRequest& request) {
  // request.job must point to a live job for as long as the dialog runs.
  TransferJob& job = *request.job;
  // The bar runs from 0 to the job's total, and Total() is narrowed to int for Qt.
  QProgressDialog dialog(ProgressText(job), QStringLiteral("取消"), 0, static_cast<int>(job.Total()), parent);
  dialog.setObjectName("transferProgress");
  dialog.setWindowTitle(QStringLiteral("传送"));
  dialog.setWindowModality(Qt::WindowModal);
  // A duration of 0 shows the dialog at once instead of after Qt's default delay.
  dialog.setMinimumDuration(0);
  // With auto-close and auto-reset off, reaching the maximum neither hides nor resets the dialog,
  // so only the poll's Finished check ends it.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // Cancelling (the button, Esc or closing) asks the worker to stop; the caller waits for it to end,
  // which it does at its next status read.
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&job] { job.Cancel(); });
  QTimer poll;
  // Each tick either ends exec() as accepted once the job has finished, or refreshes the text and
  // value from the job's counters.
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&job, &dialog] {
    if (job.Finished()) {
      dialog.done(QDialog::Accepted);
      return;
    }
    dialog.setLabelText(ProgressText(job));
    dialog.setValue(static_cast<int>(job.Sent()));
  });
  poll.start(kProgressPollMs);
  // A job that finished before this point skips exec() entirely. The result is true whether the
  // job ended or was cancelled, so the caller reads the outcome from the job.
  if (!job.Finished()) dialog.exec();
  return true;
}

// With titleBar false the window has no frame. The load and send callbacks change request, and
// refresh then shows its text and status. Returns true only after a send that reported success.
bool RunTransferWindow(QWidget* parent, TransferWindowRequest& request, bool titleBar) {
  QDialog dialog(parent, titleBar ? Qt::Dialog : Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setObjectName("transferWindow");
  dialog.setWindowTitle(ToQString(request.caption));
  auto* text = new QPlainTextEdit(&dialog);
  text->setObjectName("program");
  text->setReadOnly(true);
  text->setMinimumSize(420, 320);
  auto* status = new QLabel(&dialog);
  status->setObjectName("status");
  // The lambda captures by reference, so it always shows the current request.text and
  // request.status.
  auto refresh = [&] {
    text->setPlainText(ToQString(request.text));
    status->setText(ToQString(request.status));
  };
  refresh();
  auto* startLine = new QLineEdit(ToQString(request.startLine), &dialog);
  startLine->setObjectName("startLine");
  startLine->setMaximumWidth(80);
  QPushButton* load = NewButton(dialog, "load", QStringLiteral("载入3B文件"));
  QPushButton* send = NewButton(dialog, "send", QStringLiteral("传 送"));
  QPushButton* quit = NewButton(dialog, "quit", QStringLiteral("退 出"));
  QObject::connect(load, &QPushButton::clicked, &dialog, [&] {
    request.load(request);
    refresh();
  });
  QObject::connect(send, &QPushButton::clicked, &dialog, [&] {
    // The edited start line is stored before send runs, so the callback sees what the operator
    // typed.
    request.startLine = startLine->text().toStdString();
    const bool sent = request.send(request);
    refresh();
    // A failed send keeps the window open, showing the status the callback left.
    if (sent) dialog.accept();
  });
  QObject::connect(quit, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("状态:"), &dialog));
  row->addWidget(status, 1);
  row->addWidget(new QLabel(QStringLiteral("起始段:"), &dialog));
  row->addWidget(startLine);
  row->addWidget(load);
  row->addWidget(send);
  row->addWidget(quit);
  layout->addLayout(row);
  return dialog.exec() == QDialog::Accepted;
}

// Each search replaces the list with request.devices and shows request.note. 确定 accepts and 退出 or
// closing rejects.
bool RunWirelessDevicesDialog(QWidget* parent, WirelessDevicesRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName("wirelessDevices");
  dialog.setWindowTitle(QStringLiteral("无线传输"));
  auto* group = new QGroupBox(QStringLiteral("无线设备列表"), &dialog);
  auto* list = new QListWidget(group);
  list->setObjectName("devices");
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(list);
  auto* note = new QLabel(&dialog);
  note->setObjectName("note");
  note->setWordWrap(true);
  QPushButton* search = NewButton(dialog, "search", QStringLiteral("搜 索"));
  QPushButton* ok = NewButton(dialog, "ok", QStringLiteral("确 定"));
  QPushButton* quit = NewButton(dialog, "quit", QStringLiteral("退  出"));
  QObject::connect(search, &QPushButton::clicked, &dialog, [&] {
    request.search(request);
    // Clearing first keeps repeated searches from listing the same device twice.
    list->clear();
    for (const std::string& device : request.devices) list->addItem(ToQString(device));
    note->setText(ToQString(request.note));
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(quit, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(group);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(new QLabel(QStringLiteral("说明:"), &dialog));
  noteRow->addWidget(note, 1);
  layout->addLayout(noteRow);
  auto* row = new QHBoxLayout;
  row->addWidget(search);
  row->addWidget(ok);
  row->addWidget(quit);
  layout->addLayout(row);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zantor
