// "无线传输(&R)": the device list (dialog 254) and the send window (dialog 255). No wireless device or
// protocol exists, and the dialogs say so: a search finds nothing and "传 送" reports that nothing was
// sent, never a success.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controller/transfer_commands.h"
#include "model/document.h"

namespace zantor {

/// "无线传输": "无线设备列表", "说明:", "搜 索", "确 定" (accepts) and "退  出".
struct WirelessDevicesRequest : DialogRequest {
  std::vector<std::string> devices;  // always empty
  std::string note;                  // behind "说明:"
  std::function<void(WirelessDevicesRequest&)> search;  // "搜 索"
};

/// The send window, without a title bar: as the transfer window.
struct WirelessSendRequest : TransferWindowRequest {};

/// The menu command; "取消无线传输操作" when the list is left with "退  出".
void WirelessTransferCommand(Document& doc);

}  // namespace zantor
