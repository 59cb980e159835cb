// The dialogs of the dialog requests, each a QDialog (or a file dialog) with the system's labels,
// fields and buttons; RunRequestDialog picks the one that fits a request.
#pragma once

#include <QWidget>

#include "platform/ui.h"

namespace zantor {

struct Editor;
struct SystemParametersRequest;
struct OpenFileRequest;
struct SaveAsRequest;
struct Cgeerdlg;
struct ClearPathsRequest;
struct CutInPointRequest;
struct CompensationRequest;
struct WorkpieceHeightRequest;
struct Cduobqgdlg;
struct Cjiagcsdlg;
struct OffsetModeRequest;
struct Cjiaggy;
struct RowNumberRequest;
struct StoreProcessRequest;
struct TaperTypeRequest;
struct TransferModeRequest;
struct TransferProgressRequest;
struct TransferWindowRequest;
struct WirelessDevicesRequest;
struct ClearCornerDepthRequest;

/// Shows the dialog of the request and edits it in place; true when accepted. A request of a kind
/// without a dialog is refused.
bool RunRequestDialog(QWidget* parent, Editor& editor, DialogRequest& request);

bool RunSystemParametersDialog(QWidget* parent, SystemParametersRequest& request);
bool RunOpenFileDialog(QWidget* parent, Editor& editor, OpenFileRequest& request);
bool RunSaveAsDialog(QWidget* parent, SaveAsRequest& request);
/// "定义齿轮": true when it closed with "创建".
bool RunGearDialog(QWidget* parent, Cgeerdlg& request);
bool RunClearPathsDialog(QWidget* parent, ClearPathsRequest& request);
bool RunCutInPointDialog(QWidget* parent, CutInPointRequest& request);
/// "钼丝补偿偏移方向": the amount and the side are handed back whichever button closed it.
bool RunCompensationDialog(QWidget* parent, CompensationRequest& request);
bool RunWorkpieceHeightDialog(QWidget* parent, WorkpieceHeightRequest& request);
/// "清角深度": the depth handed back as typed when closed with "确认".
bool RunClearCornerDepthDialog(QWidget* parent, ClearCornerDepthRequest& request);
/// "多遍切割": true when "确认" stored the plan.
bool RunMultiPassDialog(QWidget* parent, Cduobqgdlg& request);
/// "修改加工参数": true when "确认" stored the values.
bool RunPassParametersDialog(QWidget* parent, Cjiagcsdlg& request);
/// "加工工艺设定": true when "确认" stored the plan.
bool RunProcessDialog(QWidget* parent, Cjiaggy& request);
/// "输入遍数": the row number typed; true when closed with "确定".
bool RunRowNumberDialog(QWidget* parent, RowNumberRequest& request);
/// The question before a table is stored in a library; true when answered "确认".
bool RunStoreProcessDialog(QWidget* parent, StoreProcessRequest& request);
/// "偏移操作模式": true when closed with "确定" (or by the keys D and K).
bool RunOffsetModeDialog(QWidget* parent, OffsetModeRequest& request);
/// "斜度类型": each of "X方向", "Y方向" and "法向" chooses and closes it; Esc or the close box chooses
/// nothing (false).
bool RunTaperTypeDialog(QWidget* parent, TaperTypeRequest& request);
/// "开始传送"'s choice of handshake and start line: true on "确定".
bool RunTransferModeDialog(QWidget* parent, TransferModeRequest& request);
/// The progress of a running transfer with its cancel button; returns once the transfer has ended or
/// was cancelled (the caller waits for the worker).
bool RunTransferProgressDialog(QWidget* parent, TransferProgressRequest& request);
/// The transfer window (without a title bar for the wireless send window): true when a transfer closed it.
bool RunTransferWindow(QWidget* parent, TransferWindowRequest& request, bool titleBar);
/// "无线传输": true when closed with "确 定".
bool RunWirelessDevicesDialog(QWidget* parent, WirelessDevicesRequest& request);
/// The print dialog; on OK the picture the view paints is printed. True when printed.
bool RunPrintDialog(QWidget* parent, Editor& editor);

/// The About box "关于ZANTOR".
void ShowAboutBox(QWidget* parent);

}  // namespace zantor
