/*
 * Builds the system-parameters dialog and the About box, and sends each dialog request to its
 * dialog by testing the request's dynamic type in a fixed order, where the first match wins. Two
 * kinds of request get no dialog at all: the controller-window lookup searches the top-level
 * window titles, and the controller start launches a detached process. Every dialog here is a
 * stack QDialog run modally with exec(). Its child widgets are parented to it and named, so tests
 * can find them and they go away with it.
 */
#include "app/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "app/controller_windows.h"
#include "app/icons.h"
#include "app/qt_ui.h"
#include "app/text_window.h"
#include "cam/pass_plan_dialogs.h"
#include "cam/path_dialogs.h"
#include "cam/taper_contour.h"
#include "controller/transfer_commands.h"
#include "controller/wireless_commands.h"
#include "controller/send_to_controller.h"
#include "editor/editing_commands.h"
#include "editor/file_menu_commands.h"
#include "editor/measure_commands.h"
#include "files/file_commands.h"
#include "files/import_commands.h"
#include "files/system_parameters.h"
#include "geometry/gear_dialog.h"
#include "platform/detached_process.h"
#include "technology/clear_corner_depth.h"
#include "technology/process_dialog.h"

namespace zantor {
namespace {

/// The "确定" and "取消" buttons of a dialog.
QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  // The accepted signal is left unconnected here, so each caller can check its fields before it
  // accepts.
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName("ok");
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName("cancel");
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// The edit has no validator; ReadNumber checks its text only when OK is pressed.
QLineEdit* NumberEdit(QDialog& dialog, const char* name, const QString& text) {
  auto* edit = new QLineEdit(text, &dialog);
  edit->setObjectName(name);
  return edit;
}

/// The number typed into an edit; none (after the dialog's message, with the focus on the edit) when the
/// text is not a number.
template <typename T>
std::optional<T> ReadNumber(QDialog& dialog, QLineEdit* edit) {
  bool ok = false;
  const QString text = edit->text().trimmed();
  // Only one branch runs. For an integer type, "3.5" or an empty edit fails toInt, while toFloat
  // accepts "3" as 3.0. Trimming lets " 12 " read as 12.
  const T value = std::is_integral_v<T> ? static_cast<T>(text.toInt(&ok)) : static_cast<T>(text.toFloat(&ok));
  if (ok) return value;
  // The title of the message is always the system-parameters title, whichever dialog asks.
  ShowMessageBox(&dialog, "系统参数", std::is_integral_v<T> ? "请输入一个整数。" : "请输入一个数字。",
                 MessageButtons::Ok, MessageIcon::Warning);
  // Focusing and selecting the bad text lets the user type over it at once.
  edit->setFocus();
  edit->selectAll();
  return std::nullopt;
}

}  // namespace

bool RunSystemParametersDialog(QWidget* parent, SystemParametersRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName("systemParameters");
  dialog.setWindowTitle(QStringLiteral("系统参数"));
  auto* form = new QFormLayout;
  QLineEdit* maxEdit = NumberEdit(dialog, "maxArcRadius", ToQString(FormatParameterEdit(request.maxArcRadius)));
  QLineEdit* minEdit = NumberEdit(dialog, "minArcRadius", ToQString(FormatParameterEdit(request.minArcRadius)));
  form->addRow(QStringLiteral("最大圆弧半径(mm)："), maxEdit);
  form->addRow(QStringLiteral("最小圆弧半径(mm)："), minEdit);

  auto* arcJoin = new QRadioButton(QStringLiteral("圆弧"), &dialog);
  auto* lineJoin = new QRadioButton(QStringLiteral("直线"), &dialog);
  arcJoin->setObjectName("joinByArc");
  lineJoin->setObjectName("joinByLine");
  (request.joinByLine ? lineJoin : arcJoin)->setChecked(true);
  auto* joins = new QHBoxLayout;
  joins->addWidget(arcJoin);
  joins->addWidget(lineJoin);
  form->addRow(QStringLiteral("钼丝补偿连接方式："), joins);

  // The delay and the fitting precision are kept by the dialog without being shown.
  QLineEdit* delayEdit = NumberEdit(dialog, "mcuDelayMs", QString::number(request.mcuDelayMs));
  QLineEdit* fitEdit = NumberEdit(dialog, "fitPrecision", ToQString(FormatParameterEdit(request.fitPrecision)));
  auto* delayLabel = new QLabel(QStringLiteral("单片机传输延时(ms)："), &dialog);
  auto* fitLabel = new QLabel(QStringLiteral("曲线拟合精度(mm)："), &dialog);
  for (QWidget* hidden : {static_cast<QWidget*>(delayEdit), static_cast<QWidget*>(fitEdit),
                          static_cast<QWidget*>(delayLabel), static_cast<QWidget*>(fitLabel)})
    hidden->hide();

  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  // The fields are read in this order, and the first one that fails shows its message and leaves
  // the dialog open. The request is written only after all four parse, so a failed OK changes
  // nothing.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    const auto maxValue = ReadNumber<float>(dialog, maxEdit);
    if (!maxValue) return;
    const auto minValue = ReadNumber<float>(dialog, minEdit);
    if (!minValue) return;
    const auto delay = ReadNumber<int>(dialog, delayEdit);
    if (!delay) return;
    const auto fit = ReadNumber<float>(dialog, fitEdit);
    if (!fit) return;
    request.maxArcRadius = *maxValue;
    request.minArcRadius = *minValue;
    request.mcuDelayMs = *delay;
    request.fitPrecision = *fit;
    // lineJoin is true exactly when the arc button is not checked.
    request.joinByLine = !arcJoin->isChecked();
    dialog.accept();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // When the dialog is cancelled or closed, the result is false and the request is untouched.
  return dialog.exec() == QDialog::Accepted;
}

void ShowAboutBox(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("about");
  dialog.setWindowTitle(QStringLiteral("关于ZANTOR"));
  auto* icon = new QLabel(&dialog);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* text = new QLabel(QStringLiteral("ZANTOR V1.0 版"), &dialog);
  auto* ok = new QPushButton(QStringLiteral("确定"), &dialog);
  // Enter closes the box.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text, 1);
  row->addWidget(ok);
  dialog.setLayout(row);
  dialog.exec();
}

// The casts are tried top to bottom, and the first match wins. A request that matches none gets
// false.
bool RunRequestDialog(QWidget* parent, Editor& editor, DialogRequest& request) {
  if (auto* parameters = dynamic_cast<SystemParametersRequest*>(&request))
    return RunSystemParametersDialog(parent, *parameters);
  if (auto* open = dynamic_cast<OpenFileRequest*>(&request)) return RunOpenFileDialog(parent, editor, *open);
  if (auto* saveAs = dynamic_cast<SaveAsRequest*>(&request)) return RunSaveAsDialog(parent, *saveAs);
  if (auto* gear = dynamic_cast<Cgeerdlg*>(&request)) return RunGearDialog(parent, *gear);
  if (auto* clear = dynamic_cast<ClearPathsRequest*>(&request)) return RunClearPathsDialog(parent, *clear);
  if (auto* cutIn = dynamic_cast<CutInPointRequest*>(&request)) return RunCutInPointDialog(parent, *cutIn);
  if (auto* offset = dynamic_cast<CompensationRequest*>(&request)) return RunCompensationDialog(parent, *offset);
  if (auto* height = dynamic_cast<WorkpieceHeightRequest*>(&request)) return RunWorkpieceHeightDialog(parent, *height);
  if (auto* plan = dynamic_cast<Cduobqgdlg*>(&request)) return RunMultiPassDialog(parent, *plan);
  if (auto* pass = dynamic_cast<Cjiagcsdlg*>(&request)) return RunPassParametersDialog(parent, *pass);
  if (auto* offset = dynamic_cast<OffsetModeRequest*>(&request)) return RunOffsetModeDialog(parent, *offset);
  if (auto* process = dynamic_cast<Cjiaggy*>(&request)) return RunProcessDialog(parent, *process);
  if (auto* row = dynamic_cast<RowNumberRequest*>(&request)) return RunRowNumberDialog(parent, *row);
  if (auto* store = dynamic_cast<StoreProcessRequest*>(&request)) return RunStoreProcessDialog(parent, *store);
  if (auto* taper = dynamic_cast<TaperTypeRequest*>(&request)) return RunTaperTypeDialog(parent, *taper);
  // The request's own fields are not used; the print dialog works from the editor.
  if (dynamic_cast<PrintRequest*>(&request)) return RunPrintDialog(parent, editor);
  if (auto* mode = dynamic_cast<TransferModeRequest*>(&request)) return RunTransferModeDialog(parent, *mode);
  if (auto* progress = dynamic_cast<TransferProgressRequest*>(&request))
    return RunTransferProgressDialog(parent, *progress);
  // WirelessSendRequest binds to a TransferWindowRequest reference, so it is a kind of that
  // request. Testing it first keeps the next test from catching it and giving it a title bar.
  if (auto* wireless = dynamic_cast<WirelessSendRequest*>(&request)) return RunTransferWindow(parent, *wireless, false);
  if (auto* window = dynamic_cast<TransferWindowRequest*>(&request)) return RunTransferWindow(parent, *window, true);
  if (auto* devices = dynamic_cast<WirelessDevicesRequest*>(&request)) return RunWirelessDevicesDialog(parent, *devices);
  if (auto* depth = dynamic_cast<ClearCornerDepthRequest*>(&request)) return RunClearCornerDepthDialog(parent, *depth);
  if (auto* window = dynamic_cast<ControllerWindowRequest*>(&request)) {
    // nullopt, meaning no window list could be had, gives found false and a false result.
    // Otherwise the result is true whether or not a window was found.
    const std::optional<bool> found = TopLevelWindowTitled(window->titlePart);
    window->found = found.value_or(false);
    return found.has_value();
  }
  if (auto* start = dynamic_cast<StartControllerRequest*>(&request)) {
    // An empty failure text means the start succeeded.
    start->failure = StartDetached(start->program, start->workingDir);
    return start->failure.empty();
  }
  // The file is shown as GBK-encoded text.
  if (auto* edit = dynamic_cast<OpenInTextEditorRequest*>(&request)) return ShowFile(parent, edit->path, TextKind::Gbk);
  return false;
}

}  // namespace zantor
