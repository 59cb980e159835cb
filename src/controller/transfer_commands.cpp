/*
 * Turns the transfer commands into encoded symbols sent by a TransferJob. StartTransferCommand
 * asks for the mode and start line, generates the program on a copy of the document and hands it
 * to TransferProgram. The transfer windows load a 3B file through LoadTransferFile and send its
 * raw bytes the same way. TransferProgram checks encoding, symbol count, driver and port before
 * anything reaches the port, keeps diagnostic copies, then runs the job behind the progress dialog
 * and echoes a summary. A refusal shows its own warning box and returns Refused, so callers only
 * report outcomes that reached the port.
 */
#include "controller/transfer_commands.h"

#include <charconv>
#include <memory>
#include <optional>

#include "controller/program_encoder.h"
#include "controller/transfer_files.h"
#include "files/file_commands.h"
#include "files/file_names.h"
#include "output/write_program_3b.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

// Shows the warning itself and returns Refused with both counts at zero, so a caller that gets
// Refused must not show a second box.
TransferOutcome Refused(Ui& ui, const std::string& message) {
  ui.MessageBox("提示!", message, MessageButtons::Ok, MessageIcon::Warning);
  return {TransferStatus::Refused, 0, 0, message};
}

/// "已发送 k 个符号(共 N 个): M 个程序段, S 个暂停(D)." counting only whole blocks among the symbols sent.
std::string SentSummary(const std::vector<uint8_t>& symbols, int64_t sent) {
  // Only the first `sent` symbols are decoded; a line "D" counts as a stop, a line holding '?'
  // counts as nothing, and any other line counts as a block.
  const std::vector<uint8_t> prefix(symbols.begin(), symbols.begin() + sent);
  int32_t blocks = 0, stops = 0;
  for (const std::string& line : DecodeSymbols(prefix)) {
    if (line == "D")
      ++stops;
    else if (line.find('?') == std::string::npos)
      ++blocks;
  }
  return "已发送 " + std::to_string(sent) + " 个符号(共 " + std::to_string(symbols.size()) + " 个): " +
         std::to_string(blocks) + " 个程序段, " + std::to_string(stops) + " 个暂停(D).";
}

/// The loaded program as the window shows it: each non-empty line split at ";", a piece to a line.
std::string ShownProgram(std::string_view bytes) {
  // The file's bytes are GBK; only this shown copy is converted to UTF-8, while the window keeps
  // the raw bytes for sending.
  const std::string text = GbkToUtf8(bytes);
  std::string shown;
  for (std::string_view line : SplitTextLines(text)) {
    // Each pass cuts one piece off the front: "G1;G2;" gives "G1", then "G2", then nothing is
    // left, so the result is "G1\nG2\n"; empty pieces such as the one in ";;" are dropped.
    while (!line.empty()) {
      const size_t semicolon = line.find(';');
      const std::string_view piece = line.substr(0, semicolon);
      if (!piece.empty()) shown.append(piece).append("\n");
      line = semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
    }
  }
  return shown;
}

/// The start line typed, or nullopt after saying that it is none.
std::optional<int32_t> StartLine(Ui& ui, std::string_view text) {
  text = TrimBlanks(text);
  int32_t value = 0;
  // from_chars accepts no sign or trailing text: "12a" fails because end stops before 'a', "0"
  // fails the value < 1 test, and a number too large for int32_t gives an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) {
    ui.MessageBox("提示!", "起始段应是从 1 起的整数，没有发送.", MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string PortHint() {
  return "并口 " + ParallelPortDevice() +
         " 无法打开，并口传输不可用。授权方法：sudo modprobe ppdev；"
         "sudo usermod -aG lp $USER（重新登录后生效）；或用环境变量 ZANTOR_PARPORT 指定并口设备。";
}

TransferOutcome TransferProgram(Document& doc, PortLink& link, std::string_view program, int32_t startLine,
                                TransferMode mode) {
  Ui& ui = *doc.ui;
  // Every check below runs before WriteTransferCopies and the job, so a refusal leaves the files
  // and the port untouched.
  const EncodeResult encoded = EncodeProgram(program, startLine);
  if (!encoded.program) return Refused(ui, encoded.refusal.message);
  const std::vector<uint8_t>& symbols = encoded.program->symbols;
  if (std::optional<std::string> refusal = RefuseSymbolCount(symbols.size(), link.settings))
    return Refused(ui, *refusal);
  if (!link.port) return Refused(ui, "没有并口驱动，不能传输.\n" + PortHint());
  // Initialize runs once per link; a failure leaves loaded false, so the next transfer tries the
  // port again.
  if (!link.loaded) link.loaded = link.port->Initialize();
  if (!link.loaded) return Refused(ui, "并口不可用: " + link.port->ErrorText() + "\n" + PortHint());
  // A failed diagnostic copy is only echoed; the transfer still goes on.
  if (!WriteTransferCopies(doc.programDir, program, symbols))
    ui.Echo("诊断文件 work/nc3.3b 和 work/nc2.3b 没有写成(传输照常进行).");

  // The job may run on this local clock; it stays valid because Join below waits for the worker,
  // and the job, declared later, is destroyed before it.
  SteadyTransferClock steady;
  TransferJob job(*link.port, link.clock ? *link.clock : steady, link.settings, mode, AnswerLineOf(doc.programDir),
                  symbols);
  // running points at a job on this stack frame only while it runs, and is cleared right after
  // Join.
  link.running = &job;
  TransferProgressRequest progress;
  progress.job = &job;
  // RunDialog returns once the job has ended, or at once for a Ui without the dialog; Join waits
  // in either case.
  ui.RunDialog(progress);
  const TransferOutcome outcome = job.Join();
  link.running = nullptr;
  // The summary is echoed after a failure or cancel too, counting only what was sent.
  ui.Echo(SentSummary(symbols, outcome.sent));
  if (outcome.status != TransferStatus::Sent) ui.Echo(outcome.message);
  return outcome;
}

void StartTransferCommand(Document& doc, PortLink& link) {
  Ui& ui = *doc.ui;
  // An imported program that is shown counts as something to send even with no paths.
  if (doc.pathCount == 0 && !doc.programImportShown) {
    ui.MessageBox("提示!", "没有定义加工路径，没有可以传送的3B程序!", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  TransferModeRequest request;
  request.mode = ReadTransferMode(doc.programDir);
  // The choice is written when clicked, so it stays remembered even if the dialog is then
  // cancelled.
  request.chooseMode = [&doc](TransferMode mode) { WriteTransferMode(doc.programDir, mode); };
  if (!ui.RunDialog(request)) return;
  const std::optional<int32_t> startLine = StartLine(ui, request.startLine);
  if (!startLine) return;
  // Generation rewrites the entity table: it runs on a copy, and the drawing stays as it is.
  const auto copy = std::make_unique<Document>(doc);
  // ProgramFileText works on the copy; the original doc is passed on only to TransferProgram.
  const std::optional<std::string> program = ProgramFileText(*copy);
  if (!program) {
    ui.MessageBox("提示!", "3B程序没有生成，没有发送.", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  const TransferOutcome outcome = TransferProgram(doc, link, *program, *startLine, request.mode);
  // A refusal showed its box; a cancel is told on the command line.
  if (outcome.status == TransferStatus::Refused || outcome.status == TransferStatus::Cancelled) return;
  // Only Sent and a failure get a box here; refusals and cancels were reported already.
  ui.MessageBox("提示!", outcome.status == TransferStatus::Sent ? "传输成功!" : "传输失败!\n" + outcome.message);
}

void LoadTransferFile(Document& doc, TransferWindowRequest& window) {
  Ui& ui = *doc.ui;
  OpenFileRequest request;
  request.title = "打开";
  request.filters = {{".3B", "*.3b;"}, {"所有文件 ", " *.*"}};
  request.multipleSelection = false;
  // A cancelled dialog or an empty selection leaves the window as it was.
  if (!ui.RunDialog(request) || request.selectedPaths.empty() || request.selectedPaths.front().empty()) return;
  const std::filesystem::path path = request.selectedPaths.front();
  if (!NameEndsWith(path, ".3b")) {
    ui.MessageBox("警告", "打开的不是3B文件", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    ui.MessageBox("提示", "不能打开文件!", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // Replaces any earlier program, and clears the status so an old result is not shown beside the
  // new file.
  window.program = std::move(*bytes);
  window.text = ShownProgram(window.program);
  window.loaded = true;
  window.status.clear();
}

void TransferWindowCommand(Document& doc, PortLink& link, TransferMode mode) {
  Ui& ui = *doc.ui;
  TransferWindowRequest window;
  window.caption = mode == TransferMode::Sync ? "同步传送" : "应答传送";
  window.load = [&doc](TransferWindowRequest& w) { LoadTransferFile(doc, w); };
  window.send = [&doc, &link, mode](TransferWindowRequest& w) {
    if (!w.loaded) {
      doc.ui->MessageBox("提示", "请载入要传送的3B文件!");
      return false;
    }
    const std::optional<int32_t> startLine = StartLine(*doc.ui, w.startLine);
    if (!startLine) return false;
    w.status = "开始传送...";
    const TransferOutcome outcome = TransferProgram(doc, link, w.program, *startLine, mode);
    // true only on success, so a failed or cancelled send keeps the window open with its status
    // for another try.
    w.status = outcome.status == TransferStatus::Sent        ? "传送成功."
               : outcome.status == TransferStatus::Cancelled ? "传送已取消."
                                                             : "传送失败.";
    return outcome.status == TransferStatus::Sent;
  };
  // A window closed without a successful send ends with the cancel message of its mode.
  if (!ui.RunDialog(window))
    ui.MessageBox("提示", mode == TransferMode::Sync ? "取消同步传输操作" : "取消应答传输操作");
}

}  // namespace zantor
