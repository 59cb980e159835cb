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

/// Shows the dialog of the request and edits it in place; true when accepted. A request of a kind
/// without a dialog is refused.
bool RunRequestDialog(QWidget* parent, Editor& editor, DialogRequest& request);

bool RunSystemParametersDialog(QWidget* parent, SystemParametersRequest& request);
bool RunOpenFileDialog(QWidget* parent, Editor& editor, OpenFileRequest& request);
bool RunSaveAsDialog(QWidget* parent, SaveAsRequest& request);
/// "定义齿轮": true when it closed with "创建".
bool RunGearDialog(QWidget* parent, Cgeerdlg& request);

/// The About box "关于ZANTOR".
void ShowAboutBox(QWidget* parent);

}  // namespace zantor
