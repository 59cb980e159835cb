/*
 * Runs the two wireless dialogs with handlers that only report that no device exists: a search
 * empties the list, and a send sets the status and returns false, so the window never closes as a
 * success.
 */
#include "controller/wireless_commands.h"

namespace zantor {

void WirelessTransferCommand(Document& doc) {
  Ui& ui = *doc.ui;
  WirelessDevicesRequest devices;
  devices.search = [](WirelessDevicesRequest& r) {
    r.devices.clear();
    r.note = "没有找到无线设备: 本系统不支持无线传输设备.";
  };
  if (!ui.RunDialog(devices)) {
    ui.MessageBox("提示", "取消无线传输操作");
    return;
  }
  WirelessSendRequest window;
  window.load = [&doc](TransferWindowRequest& w) { LoadTransferFile(doc, w); };
  window.send = [&ui](TransferWindowRequest& w) {
    w.status = "没有发送.";
    ui.MessageBox("提示", "没有无线设备，没有发送任何数据.", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  };
  ui.RunDialog(window);
}

}  // namespace zantor
