// The sync and answer handshakes against the simulated controller on the virtual clock: every program
// arrives block for block; every fault ends in its message with the count the controller took, never in
// success; nothing touches the port for a stream that cannot be sent; a threaded transfer cancels
// promptly and never inside a symbol.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "controller/handshake.h"
#include "controller/program_encoder.h"
#include "controller/simulated_controller.h"
#include "controller/transfer_job.h"
#include "platform/text_lines.h"
#include "support/test_support.h"

namespace zantor {
namespace {

using namespace std::chrono_literals;

/// The sender and a simulated controller sharing the virtual clock.
struct VirtualLine {
  // The members are built in declaration order, so clock exists before sim is constructed with it.
  // SetNextEvent lets the virtual clock jump straight to the simulator's next event. Its lambda
  // captures this, so a VirtualLine must not move, which is why Line hands it out through
  // unique_ptr.
  explicit VirtualLine(SimulatedControllerOptions o) : options(o), sim(clock, o) {
    clock.SetNextEvent([this] { return sim.NextEvent(); });
  }
  TransferOutcome Send(const std::vector<uint8_t>& symbols, TransferSettings settings = {}) {
    // The link reuses the controller's mode and status line, so sender and simulator always agree
    // on the handshake.
    TransferLink link{sim, clock, settings, options.mode, options.line};
    const TransferTime started = clock.Now();
    TransferOutcome outcome = SendSymbols(link, symbols);
    // elapsed is virtual time, so deadlines of seconds cost no real waiting.
    elapsed = clock.Now() - started;
    return outcome;
  }
  /// The controller took what the outcome counts, or one symbol more that it did not answer (named).
  void ExpectCountMatches(const TransferOutcome& outcome, const char* name) const {
    // One extra received symbol means the controller took a symbol but never answered it. The
    // outcome must not count that symbol, and its message must say it went unconfirmed.
    const int64_t taken = static_cast<int64_t>(sim.Received().size());
    EXPECT_TRUE(taken == outcome.sent || taken == outcome.sent + 1) << name;
    if (taken == outcome.sent + 1) {
      EXPECT_NE(outcome.message.find("没有确认"), std::string::npos) << name;
    }
  }

  SimulatedControllerOptions options;
  VirtualTransferClock clock;
  SimulatedController sim;
  TransferTime elapsed{};
};

using LinePtr = std::unique_ptr<VirtualLine>;
// Heap allocation keeps the address fixed for the clock's callback.
LinePtr Line(SimulatedControllerOptions options) { return std::make_unique<VirtualLine>(options); }

SimulatedControllerOptions Controller(TransferMode mode) {
  SimulatedControllerOptions options;
  options.mode = mode;
  // Sync mode watches status bit 3 and answer mode bit 6. The simulator uses the same bit as the
  // link.
  options.line = mode == TransferMode::Sync ? kStatusBit3 : kStatusBit6;
  return options;
}

/// The blocks and stops of a 3B text as the controller should read them.
std::vector<std::string> ExpectedBlocks(std::string_view text) {
  // Reads the 3B text independently of the encoder. Blank lines and lines starting with t are
  // skipped, and D stays D. Otherwise the three B fields lose their blanks and their leading zeros
  // through stoll. For example, "N0001 B   1000 B   2000 B   2000 GY L2 " becomes "B1000 B2000
  // B2000 GY L2".
  std::vector<std::string> out;
  for (std::string_view line : SplitTextLines(text)) {
    if (TrimBlanks(line).empty() || line.starts_with('t')) continue;
    if (line.starts_with('D')) {
      out.emplace_back("D");
      continue;
    }
    std::string block;
    int fields = 0;
    // Each field ends at the next B or G. After the third field, at points at the G.
    size_t at = line.find('B');
    for (; fields < 3; ++fields) {
      size_t end = line.find_first_of("BG", at + 1);
      std::string digits;
      for (char ch : line.substr(at + 1, end - at - 1))
        if (ch != ' ') digits += ch;
      block += (fields ? " B" : "B") + std::to_string(std::stoll(digits));
      at = end;
    }
    // at + 2 skips the G and its axis letter. The machining code is then cut before a blank or an
    // end-point comment's '['.
    const std::string_view rest = TrimBlanks(line.substr(at + 2));
    // line[at + 1] is the axis letter after G.
    block += std::string(" G") + line[at + 1] + " " + std::string(rest.substr(0, rest.find_first_of(" [")));
    out.push_back(block);
  }
  return out;
}

// Encodes to 31 symbols: 1 for the first D, 17 for the L2 block, 12 for the NR1 block (five for
// the two zero fields, six for B25000, then axis and code) and 1 for the last D.
const char kSmallProgram[] =
    "D\r\nN0001 B   1000 B   2000 B   2000 GY L2 \r\nN0002 B      0 B      0 B  25000 GY NR1\r\nD\r\n";

std::vector<uint8_t> SymbolsOf(std::string_view text) {
  const EncodeResult result = EncodeProgram(text);
  // A refusal is recorded as a failure, but an empty stream comes back so the caller still runs
  // its checks.
  EXPECT_TRUE(result.program) << result.refusal.message;
  return result.program ? result.program->symbols : std::vector<uint8_t>{};
}

// Every fixture is sent in both modes. The status, the count, the raw bytes and the decoded blocks
// must all match.
TEST(HandshakeTest, EveryFixtureArrivesBlockForBlockInBothModes) {
  for (const auto& entry : std::filesystem::directory_iterator(ZANTOR_FIXTURES)) {
    if (entry.path().extension() != ".3b") continue;
    const std::string text = test::ReadFileBytes(entry.path());
    const std::vector<uint8_t> symbols = SymbolsOf(text);
    for (TransferMode mode : {TransferMode::Sync, TransferMode::Answer}) {
      LinePtr line = Line(Controller(mode));
      const TransferOutcome outcome = line->Send(symbols);
      // outcome.message is streamed only to explain a failure.
      EXPECT_EQ(outcome.status, TransferStatus::Sent) << entry.path() << outcome.message;
      EXPECT_EQ(outcome.sent, static_cast<int64_t>(symbols.size()));
      EXPECT_EQ(line->sim.Received(), symbols);
      EXPECT_EQ(line->sim.DecodedBlocks(), ExpectedBlocks(text)) << entry.path();
    }
  }
}

TEST(HandshakeTest, FaultsEndInTheirMessageAtTheDeadlineWithTheCountTaken) {
  const std::vector<uint8_t> symbols = SymbolsOf(kSmallProgram);  // 31 symbols
  const int64_t n = static_cast<int64_t>(symbols.size());
  // sent -1 leaves the count unchecked. In answer mode, stopping after 5 gives 4, because the
  // fifth symbol is taken but not answered. When symbol 3's strobe is missed, 2 symbols count. If
  // the last of 31 symbols is never confirmed, the status is NotConfirmed with 30 sent.
  struct Case {
    const char* name;
    TransferMode mode;
    void (*fault)(SimulatedControllerOptions&);
    TransferStatus status;
    int64_t sent;
    bool atDeadline;
  } cases[] = {
      {"sync, no answer", TransferMode::Sync, [](auto& o) { o.answers = false; }, TransferStatus::TimedOut, 0, true},
      {"answer, no answer", TransferMode::Answer, [](auto& o) { o.answers = false; }, TransferStatus::TimedOut, 0, true},
      {"answer on the other line", TransferMode::Answer, [](auto& o) { o.otherLine = true; }, TransferStatus::TimedOut,
       0, true},
      {"sync, stops after 5", TransferMode::Sync, [](auto& o) { o.stopAfter = 5; }, TransferStatus::TimedOut, 5, true},
      {"answer, stops after 5 (the fifth unanswered)", TransferMode::Answer, [](auto& o) { o.stopAfter = 5; },
       TransferStatus::TimedOut, 4, true},
      {"sync, misses the strobe of symbol 3", TransferMode::Sync, [](auto& o) { o.missStrobeOf = 3; },
       TransferStatus::TimedOut, 2, true},
      {"answer, misses symbol 3", TransferMode::Answer, [](auto& o) { o.missStrobeOf = 3; }, TransferStatus::TimedOut,
       2, true},
      {"sync, slower than the deadline", TransferMode::Sync, [](auto& o) { o.turnaround = 11s; },
       TransferStatus::TimedOut, 0, true},
      {"answer, last symbol never confirmed", TransferMode::Answer, [](auto& o) { o.stopAfter = 31; },
       TransferStatus::NotConfirmed, 30, true},
      {"sync, port error at operation 40", TransferMode::Sync, [](auto& o) { o.failOperation = 40; },
       TransferStatus::PortError, -1, false},
      {"answer, port error at the first write", TransferMode::Answer, [](auto& o) { o.failOperation = 1; },
       TransferStatus::PortError, 0, false},
  };
  for (const Case& c : cases) {
    SimulatedControllerOptions options = Controller(c.mode);
    // Each case starts from fresh options with only its own fault set.
    c.fault(options);
    LinePtr line = Line(options);
    const TransferOutcome outcome = line->Send(symbols);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.total, n) << c.name;
    if (c.sent >= 0) {
      EXPECT_EQ(outcome.sent, c.sent) << c.name;
    }
    line->ExpectCountMatches(outcome, c.name);
    // The message shows the progress with blanks around it, for example " 4 / 31 ".
    EXPECT_NE(outcome.message.find(" " + std::to_string(outcome.sent) + " / " + std::to_string(n) + " "),
              std::string::npos)
        << c.name << ": " << outcome.message;
    if (c.atDeadline) {
      // The wait gave up within a millisecond of its deadline: neither early nor late.
      EXPECT_LT(line->elapsed, 10s + 60 * 2ms) << c.name;
      EXPECT_GE(line->elapsed, 10s) << c.name;
    } else {
      // Port errors end at once, well before the 10 s deadline.
      EXPECT_LT(line->elapsed, 1s) << c.name;
    }
  }
}

TEST(HandshakeTest, SlowPeerWithinTheDeadlineAndABouncingLineStillArriveExactly) {
  const std::vector<uint8_t> symbols = SymbolsOf(kSmallProgram);
  for (TransferMode mode : {TransferMode::Sync, TransferMode::Answer}) {
    for (bool bounce : {false, true}) {
      SimulatedControllerOptions options = Controller(mode);
      options.bounce = bounce;
      // A 2 s turnaround stays inside the 10 s deadline. It is set only without bounce, so each
      // run exercises one effect.
      if (!bounce) options.turnaround = 2s;
      LinePtr line = Line(options);
      const TransferOutcome outcome = line->Send(symbols);
      EXPECT_EQ(outcome.status, TransferStatus::Sent) << outcome.message;
      EXPECT_EQ(line->sim.Received(), symbols) << (bounce ? "bounce" : "slow");
    }
  }
}

TEST(HandshakeTest, SyncPulseLastsItsDelays) {
  // A delay unit of 1 us makes the strobe 50 us: too short for the controller to see.
  TransferSettings settings;
  // The 1 us unit shortens the strobe below what the simulated controller sees, so nothing is
  // taken and the wait times out with 0 sent.
  settings.delayUnit = 1us;
  const TransferOutcome outcome = Line(Controller(TransferMode::Sync))->Send(SymbolsOf(kSmallProgram), settings);
  EXPECT_EQ(outcome.status, TransferStatus::TimedOut);
  EXPECT_EQ(outcome.sent, 0);
  // The default unit: each symbol takes at least its 1.4 ms of pulse.
  LinePtr good = Line(Controller(TransferMode::Sync));
  // Two stop codes, 16, and each must last its full pulse, so at least 2 × 1400 us passes.
  ASSERT_EQ(good->Send({16, 16}).status, TransferStatus::Sent);
  EXPECT_GE(good->elapsed, 2 * 1400us);
}

TEST(HandshakeTest, StreamsThatCannotBeSentTouchNoPort) {
  TransferSettings small;
  // A buffer of 4 symbols, so 5 symbols is one too many.
  small.bufferSymbols = 4;
  struct Case {
    const char* name;
    std::vector<uint8_t> symbols;
    TransferSettings settings;
    const char* says;
  } cases[] = {
      {"empty", {}, {}, "没有要发送"},
      {"one past the buffer", {16, 16, 16, 16, 16}, small, "5 个符号，超过发送缓冲区的 4 个"},
  };
  for (const Case& c : cases) {
    LinePtr line = Line(Controller(TransferMode::Sync));
    const TransferOutcome outcome = line->Send(c.symbols, c.settings);
    EXPECT_EQ(outcome.status, TransferStatus::Refused) << c.name;
    EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
    // A refused stream makes no port operation at all.
    EXPECT_EQ(line->sim.Operations(), 0) << c.name;
  }
  // Exactly the buffer size is still sent, so the limit is inclusive.
  EXPECT_EQ(Line(Controller(TransferMode::Sync))->Send({16, 16, 16, 16}, small).status, TransferStatus::Sent);
}

TEST(HandshakeTest, CancelOnAThreadStopsWithinAFewMillisecondsAndNeverInsideASymbol) {
  // A real steady clock, because the job runs on its own thread and is cancelled in wall time.
  SteadyTransferClock clock;
  for (TransferMode mode : {TransferMode::Sync, TransferMode::Answer}) {
    for (bool answers : {true, false}) {
      SimulatedControllerOptions options = Controller(mode);
      options.answers = answers;
      options.turnaround = 2ms;
      SimulatedController sim(clock, options);
      // 5000 symbols with a 2 ms turnaround take at least 10 s, so the transfer cannot finish
      // before the cancel.
      TransferJob job(sim, clock, {}, mode, options.line, std::vector<uint8_t>(5000, 16));
      // Cancelled while symbols flow, or while the controller keeps silent.
      const auto started = std::chrono::steady_clock::now();
      // Waits, for up to 5 s, until a few symbols have gone through.
      while (answers && job.Sent() < 3 && std::chrono::steady_clock::now() - started < 5s)
        std::this_thread::sleep_for(1ms);
      // With a silent controller, 30 ms puts the sender inside its wait for an answer.
      if (!answers) std::this_thread::sleep_for(30ms);
      const auto asked = std::chrono::steady_clock::now();
      job.Cancel();
      const TransferOutcome& outcome = job.Join();
      EXPECT_LT(std::chrono::steady_clock::now() - asked, 100ms);
      EXPECT_EQ(outcome.status, TransferStatus::Cancelled);
      EXPECT_NE(outcome.message.find("已取消"), std::string::npos);
      // As in ExpectCountMatches, the controller may hold one symbol that was not counted.
      const int64_t taken = static_cast<int64_t>(sim.Received().size());
      EXPECT_TRUE(taken == outcome.sent || taken == outcome.sent + 1);
      // Symbols count only when the controller answers.
      EXPECT_EQ(outcome.sent > 0, answers) << outcome.message;
      // SymbolSplit would show a cancel that stopped in the middle of a symbol.
      EXPECT_FALSE(sim.SymbolSplit());
    }
  }
}

}  // namespace
}  // namespace zantor
