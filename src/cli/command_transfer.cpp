// zantor-cli encode PROG.3b -o SYMBOLS [--start-line N]: the symbol stream the parallel-port transfer
// sends, one byte per symbol. zantor-cli send PROG.3b --port DEVICE|sim:sync|sim:answer [--start-line N]
// [--mode sync|answer]: the transfer itself, with progress lines on stderr; a simulated controller's
// blocks as it read them are printed on stdout.
#include <CLI/CLI.hpp>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "controller/program_encoder.h"
#include "controller/simulated_controller.h"
#include "controller/transfer_commands.h"
#include "controller/transfer_files.h"
#include "files/undo_history.h"
#include "platform/atomic_file.h"
#include "platform/program_dir.h"
#include "platform/whole_file.h"

namespace zantor::cli {
namespace {

// How long the progress loop sleeps between checks of the job.
constexpr auto kProgressInterval = std::chrono::milliseconds(250);

struct TransferOptions {
  std::string program;
  std::string output;  // encode
  std::string port;    // send
  std::string mode;    // send: empty for the simulated controller's, else chuansfs.txt's
  // Lines are counted from 1; AddStartLine refuses anything below that.
  int32_t startLine = 1;
};

std::optional<std::string> ReadProgram(const char* command, const std::string& path) {
  // On failure the reason goes to stderr and the empty optional is returned.
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) std::fprintf(stderr, "zantor-cli %s: cannot read %s\n", command, path.c_str());
  return bytes;
}

int RunEncode(const TransferOptions& options) {
  const std::optional<std::string> text = ReadProgram("encode", options.program);
  if (!text) return kExitFailure;
  // Encoding starts at startLine; when the program is refused, result.program is empty and
  // result.refusal carries the message.
  const EncodeResult result = EncodeProgram(*text, options.startLine);
  if (!result.program) {
    std::fprintf(stderr, "zantor-cli encode: %s: %s\n", options.program.c_str(), result.refusal.message.c_str());
    return kExitFailure;
  }
  const std::vector<uint8_t>& symbols = result.program->symbols;
  // The symbols are written one byte each, atomically.
  if (!WriteFileAtomically(options.output, std::string(symbols.begin(), symbols.end()))) {
    std::fprintf(stderr, "zantor-cli encode: cannot write %s\n", options.output.c_str());
    return kExitFailure;
  }
  // The summary goes to stdout, apart from the messages on stderr.
  std::printf("%zu symbols, %d blocks, %d stops\n", symbols.size(), result.program->blocks, result.program->stops);
  return kExitSuccess;
}

/// Messages on stderr, and the transfer's progress as lines on stderr while it runs.
class SendUi : public StderrUi {
 public:
  // Only a transfer progress dialog is handled here. It blocks, polling the job every
  // kProgressInterval, prints a line only when the sent count has changed since the last one, and
  // returns true once the job has finished.
  bool RunDialog(DialogRequest& request) override {
    auto* progress = dynamic_cast<TransferProgressRequest*>(&request);
    if (!progress) return StderrUi::RunDialog(request);
    const TransferJob& job = *progress->job;
    // -1 is never a sent count, so the first poll always prints.
    int64_t shown = -1;
    while (!job.Finished()) {
      if (job.Sent() != shown) {
        shown = job.Sent();
        std::fprintf(stderr, "已发送 %lld / %lld 个符号\n", static_cast<long long>(shown),
                     static_cast<long long>(job.Total()));
      }
      std::this_thread::sleep_for(kProgressInterval);
    }
    return true;
  }
};

int RunSend(const TransferOptions& options) {
  const std::optional<std::string> text = ReadProgram("send", options.program);
  if (!text) return kExitFailure;
  const std::filesystem::path programDir = ResolveProgramDir();
  std::unique_ptr<PortDriver> driver;
  // The handshake starts as the program folder's setting. A simulated port then replaces it with
  // its own, and --mode overrides both.
  TransferMode mode = ReadTransferMode(programDir);
  if (options.port.starts_with("sim:")) {
    // An unknown simulated name gives no driver and exits with the usage status.
    driver = MakeSimulatedPort(options.port, AnswerLineOf(programDir));
    if (!driver) {
      std::fprintf(stderr, "zantor-cli send: --port: no simulated controller %s (sim:sync or sim:answer)\n",
                   options.port.c_str());
      return kExitUsage;
    }
    // Tested by prefix, so sim:answer followed by faults after a comma still uses Answer; every
    // other sim: name uses Sync.
    mode = options.port.starts_with("sim:answer") ? TransferMode::Answer : TransferMode::Sync;
  } else {
    // The device is put in ZANTOR_PARPORT, replacing any value already set, before the driver is
    // made.
    setenv("ZANTOR_PARPORT", options.port.c_str(), 1);
    driver = MakeParallelPortDriver();
  }
  // --mode accepts only sync or answer, so any text other than answer means Sync here.
  if (!options.mode.empty()) mode = options.mode == "answer" ? TransferMode::Answer : TransferMode::Sync;

  SendUi ui;
  // A fresh document gives the transfer the program folder and the progress UI; no drawing is
  // loaded.
  const std::unique_ptr<Document> doc = NewDocument();
  doc->ui = &ui;
  doc->programDir = programDir;
  PortLink link;
  link.port = driver.get();
  const TransferOutcome outcome = TransferProgram(*doc, link, *text, options.startLine, mode);
  // The simulated controller's decoded blocks are printed whatever the outcome, so a partial
  // transfer still shows what arrived.
  if (const auto* sim = dynamic_cast<const SimulatedController*>(driver.get()))
    for (const std::string& block : sim->DecodedBlocks()) std::printf("%s\n", block.c_str());
  // Shutdown is called only when the transfer left the link marked loaded.
  if (link.loaded) driver->Shutdown();
  // Only a Sent outcome exits 0.
  return outcome.status == TransferStatus::Sent ? kExitSuccess : kExitFailure;
}

void AddStartLine(CLI::App& command, int32_t& startLine) {
  // CLI::Range refuses 0 and negative values when the arguments are parsed.
  command.add_option("--start-line", startLine, "the first line sent (from 1)")->check(CLI::Range(1, INT32_MAX));
}

}  // namespace

Command AddEncodeCommand(CLI::App& app) {
  auto options = std::make_shared<TransferOptions>();
  CLI::App* command =
      app.add_subcommand("encode", "writes the symbols the parallel-port transfer sends for a 3B program");
  command->add_option("PROG", options->program, "the 3B program")->required();
  command->add_option("-o", options->output, "the symbol file to write, one byte per symbol")->required();
  AddStartLine(*command, options->startLine);
  return {command, [options] { return RunEncode(*options); }};
}

Command AddSendCommand(CLI::App& app) {
  auto options = std::make_shared<TransferOptions>();
  CLI::App* command = app.add_subcommand(
      "send", "sends a 3B program over the parallel port, or to a simulated controller that prints what it read");
  command->add_option("PROG", options->program, "the 3B program")->required();
  command->add_option("--port", options->port, "the parallel port device, or sim:sync / sim:answer[,faults]")
      ->required();
  command->add_option("--mode", options->mode, "the handshake (default: the simulated controller's, else chuansfs.txt)")
      ->check(CLI::IsMember({"sync", "answer"}));
  AddStartLine(*command, options->startLine);
  return {command, [options] { return RunSend(*options); }};
}

}  // namespace zantor::cli
