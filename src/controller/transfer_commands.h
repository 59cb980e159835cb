// The commands of the parallel-port transfer: "开始传送(&S)" (this run's 3B program, generated in memory,
// sent with the handshake and start line chosen in its dialog) and the transfer windows "同步传输(&T)"
// and "应答传输(&Y)" (a 3B file loaded once, shown and sent). Every step is checked before the port is
// touched; a transfer runs on a worker thread behind a progress dialog that can cancel it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controller/handshake.h"
#include "controller/port_link.h"
#include "controller/transfer_job.h"
#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// The transfer-mode dialog of "开始传送" (caption "提示"): "同步"/"应答" and "起始段:".
struct TransferModeRequest : DialogRequest {
  TransferMode mode = TransferMode::Sync;
  std::string startLine = "1";
  /// A click on "同步" or "应答": the choice is remembered in chuansfs.txt at once.
  std::function<void(TransferMode)> chooseMode;
};

/// The progress dialog of a running transfer: "已发送 k / N 个符号" and "取消". The dialog returns once
/// the job has ended; a Ui without it returns false and the caller waits for the job.
struct TransferProgressRequest : DialogRequest {
  TransferJob* job = nullptr;
};

/// The transfer window (caption "同步传送" or "应答传送"): the loaded program's text, "载入3B文件",
/// "起始段:", "传 送", "退 出" and the status behind "状态:". Accepted when a transfer closed it.
struct TransferWindowRequest : DialogRequest {
  std::string caption;
  std::string text;    // the read-only field: each non-empty line split at ";"
  std::string status;  // behind "状态:"
  std::string startLine = "1";  // "起始段:"
  bool loaded = false;
  std::string program;  // the bytes loaded, as they are sent
  std::function<void(TransferWindowRequest&)> load;  // "载入3B文件"
  std::function<bool(TransferWindowRequest&)> send;  // "传 送": true closes the window
};

/// The text of the README's advice for a port that cannot be opened.
std::string PortHint();

/// Encodes `program` from `startLine` and sends it with `mode`, reporting refusals by message box,
/// progress by the progress dialog and the result on the command line (symbols, blocks and stops
/// sent). Writes work/nc3.3b and work/nc2.3b for diagnosis. The outcome (Refused when nothing was sent).
TransferOutcome TransferProgram(Document& doc, PortLink& link, std::string_view program, int32_t startLine,
                                TransferMode mode);

/// "开始传送(&S)": this run's program of every path (or the imported program) generated on a copy of the
/// drawing, which stays untouched, then the dialog and the transfer; "传输成功!" or "传输失败!".
void StartTransferCommand(Document& doc, PortLink& link);

/// "同步传输(&T)" / "应答传输(&Y)": the transfer window with that handshake.
void TransferWindowCommand(Document& doc, PortLink& link, TransferMode mode);

/// "载入3B文件" of the transfer windows: a 3B file chosen in the open dialog, read once and shown; the
/// drawing is not touched.
void LoadTransferFile(Document& doc, TransferWindowRequest& window);

}  // namespace zantor
