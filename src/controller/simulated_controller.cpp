/*
 * A PortDriver that plays the controller for the handshakes, driven by a TransferClock. Each read
 * or write counts as one operation that can be made to fail. Advance then applies every planned
 * line toggle that is due, and PlanChange queues toggles in time order, optionally bounced, each
 * able to set what the controller expects next. In sync mode SyncWrite watches the last three
 * writes for a correctly timed code, code+16, code triple. In answer mode AnswerWrite expects a 0
 * while the line is set, then the code once it has cleared. Take records accepted symbols and
 * plans the next answer. MakeSimulatedPort builds one from a "sim:" device text.
 */
#include "controller/simulated_controller.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "controller/program_encoder.h"

namespace zantor {
namespace {

// Masked with ~kSyncLines in ReadStatus, so bits 3 and 6 come only from lines_.
constexpr uint8_t kOtherStatusBits = 0x97;  // the rest of the status register, never a handshake line
constexpr uint8_t kStrobe = 16;
constexpr std::chrono::nanoseconds kBounceStep{1'000};
constexpr std::chrono::nanoseconds kStatusReadTime{1'000};  // as long as a read of a real port takes
// On the wall clock a busy machine may keep the sender from reading for a while: a slower controller.
constexpr std::chrono::nanoseconds kSteadyTurnaround{2'000'000};
// Longer than the sender's settle time: the sender has taken the answer when the controller moves on.
constexpr std::chrono::nanoseconds kAnswerRead{10'000};

}  // namespace

SimulatedController::SimulatedController(TransferClock& clock, SimulatedControllerOptions options)
    : clock_(clock), options_(options) {
  lineMask_ = options_.otherLine ? static_cast<uint8_t>(kSyncLines & ~options_.line) : options_.line;
}

bool SimulatedController::Operation() {
  ++operations_;
  // Only the operation whose 1-based count equals failOperation fails; later operations succeed
  // again.
  if (operations_ != options_.failOperation) return true;
  error_ = "模拟控制器: 第 " + std::to_string(operations_) + " 次并口读写出错";
  return false;
}

void SimulatedController::Advance() {
  const TransferTime now = clock_.Now();
  size_t done = 0;
  // Entries are time-sorted, so every due toggle is applied in order. Each toggle flips the masked
  // bit, so a bounce's three toggles net one change.
  while (done < changes_.size() && changes_[done].at <= now) {
    lines_ ^= lineMask_;
    // Only the first entry of a bounce carries a `then`; its two extra toggles leave expect_
    // alone.
    if (changes_[done].then != Expect::Nothing) expect_ = changes_[done].then;
    ++done;
  }
  changes_.erase(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(done));
}

void SimulatedController::PlanChange(TransferTime at, Expect then) {
  // With noanswer or after a stall, nothing is planned, so the lines never change again and the
  // sender waits in vain.
  if (!options_.answers || stalled_) return;
  changes_.push_back({at, then});
  if (options_.bounce) {
    changes_.push_back({at + kBounceStep, Expect::Nothing});
    changes_.push_back({at + 2 * kBounceStep, Expect::Nothing});
  }
  // stable_sort keeps toggles with equal times in the order they were planned.
  std::stable_sort(changes_.begin(), changes_.end(), [](const Change& a, const Change& b) { return a.at < b.at; });
}

std::optional<TransferTime> SimulatedController::NextEvent() const {
  if (changes_.empty()) return std::nullopt;
  return changes_.front().at;
}

std::optional<uint8_t> SimulatedController::ReadStatus() {
  if (!Operation()) return std::nullopt;
  Advance();
  // The first status read starts the controller: one turnaround later it toggles and expects a
  // strobe (sync) or a 0 (answer).
  if (!started_) {
    // The operator started the controller's receiving: it is ready a moment after the first look.
    started_ = true;
    PlanChange(clock_.Now() + options_.turnaround,
               options_.mode == TransferMode::Sync ? Expect::Strobe : Expect::Zero);
  }
  // The sender must keep reading for kAnswerRead, measured from its first read in Seen, before the
  // controller plans its next ready toggle. This holds however long the sender takes between
  // reads.
  if (expect_ == Expect::Seen) {
    // Sync: ready for the next symbol a turnaround after the sender has read the answer for a while,
    // however late its thread looks.
    const TransferTime now = clock_.Now();
    if (!answerReadSince_) {
      answerReadSince_ = now;
    } else if (now - *answerReadSince_ >= kAnswerRead) {
      expect_ = Expect::Nothing;
      answerReadSince_.reset();
      PlanChange(now + options_.turnaround, Expect::Strobe);
    }
  }
  // The status is composed before the read delay, so a toggle that falls due during the delay
  // shows only on the next read.
  const uint8_t status = (kOtherStatusBits & ~kSyncLines) | lines_;
  clock_.Delay(kStatusReadTime);  // the lines as they were when the read began
  return status;
}

bool SimulatedController::WriteData(uint8_t value) {
  if (!Operation()) return false;
  Advance();
  if (options_.mode == TransferMode::Sync)
    SyncWrite(value);
  else
    AnswerWrite(value);
  return true;
}

void SimulatedController::Take(uint8_t code) {
  // 1-based position of this symbol. missStrobeOf drops that symbol and stalls the controller;
  // stopAfter keeps it and then stalls. In sync mode stopAfter first plans one last toggle so the
  // sender still sees that symbol answered.
  const int64_t number = static_cast<int64_t>(received_.size()) + 1;
  expect_ = Expect::Nothing;
  if (number == options_.missStrobeOf) {
    stalled_ = true;
    return;
  }
  received_.push_back(code);
  if (static_cast<int64_t>(received_.size()) == options_.stopAfter) {
    if (options_.mode == TransferMode::Sync) PlanChange(clock_.Now() + options_.turnaround, Expect::Nothing);
    stalled_ = true;
    return;
  }
  const TransferTime taken = clock_.Now() + options_.turnaround;
  if (options_.mode == TransferMode::Sync) {
    PlanChange(taken, Expect::Seen);
  } else {
    PlanChange(taken, Expect::Zero);
  }
}

void SimulatedController::SyncWrite(uint8_t value) {
  writes_.push_back({value, clock_.Now()});
  // A sliding window of three writes: a triple that fails a check is simply pushed out by the next
  // write.
  if (writes_.size() > 3) writes_.erase(writes_.begin());
  if (writes_.size() < 3 || expect_ != Expect::Strobe) return;
  const Write& code = writes_[0];
  const Write& strobe = writes_[1];
  const Write& again = writes_[2];
  if (code.value != again.value || strobe.value != static_cast<uint8_t>(code.value + kStrobe)) return;
  // Timing is checked on the gaps: code to strobe at least shortestSetup, strobe to repeated code
  // at least shortestPulse.
  if (strobe.at - code.at < options_.shortestSetup || again.at - strobe.at < options_.shortestPulse) return;
  Take(code.value);
}

void SimulatedController::AnswerWrite(uint8_t value) {
  // Writes before the first status read are ignored.
  if (!started_) return;  // the 0 written before the first symbol
  const bool lineSet = (lines_ & lineMask_) != 0;
  // A pending toggle (changes_ not empty) means the write came early, which falls through to the
  // stall.
  if (expect_ == Expect::Zero && value == 0 && lineSet && changes_.empty()) {
    expect_ = Expect::Nothing;
    PlanChange(clock_.Now() + options_.turnaround, Expect::Code);
  } else if (expect_ == Expect::Code && value != 0 && !lineSet && changes_.empty()) {
    Take(value);
  } else {
    // A write it was not ready for: the controller stops its reception.
    stalled_ = true;
    // Clearing the queue freezes the lines where they are.
    changes_.clear();
  }
}

std::vector<std::string> SimulatedController::DecodedBlocks() const { return DecodeSymbols(received_); }

// Sync only: true when the last writes do not end on a whole code, code+16, code triple. A lone
// initial 0 is the one exception.
bool SimulatedController::SymbolSplit() const {
  if (options_.mode != TransferMode::Sync || writes_.empty()) return false;
  const size_t n = writes_.size();
  if (n >= 3 && writes_[n - 3].value == writes_[n - 1].value &&
      writes_[n - 2].value == static_cast<uint8_t>(writes_[n - 1].value + kStrobe))
    return false;
  return !(n == 1 && writes_[0].value == 0);
}

namespace {

std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects negative values and any trailing text.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

bool ApplyOption(std::string_view option, SimulatedControllerOptions& options) {
  const size_t equals = option.find('=');
  const std::string_view name = option.substr(0, equals);
  const std::optional<int64_t> value =
      equals == std::string_view::npos ? std::nullopt : Number(option.substr(equals + 1));
  // Options without "=" are flags; the others need a non-negative integer, and "slow" is in
  // milliseconds.
  if (equals == std::string_view::npos) {
    if (name == "noanswer") options.answers = false;
    else if (name == "otherline") options.otherLine = true;
    else if (name == "bounce") options.bounce = true;
    else return false;
    return true;
  }
  if (!value) return false;
  if (name == "slow") options.turnaround = std::chrono::milliseconds(*value);
  else if (name == "stop") options.stopAfter = *value;
  else if (name == "miss") options.missStrobeOf = *value;
  else if (name == "ioerror") options.failOperation = *value;
  else return false;
  return true;
}

/// A simulated controller that keeps its own steady clock.
class SteadySimulatedPort : public SimulatedController {
 public:
  explicit SteadySimulatedPort(SimulatedControllerOptions options) : SimulatedController(clock_, options) {}

 private:
  // Being static, the clock exists before the base constructor takes the reference to it.
  static inline SteadyTransferClock clock_;
};

}  // namespace

std::unique_ptr<PortDriver> MakeSimulatedPort(const std::string& device, uint8_t answerLine) {
  std::string_view rest = device;
  // Accepted forms are "sim:sync" or "sim:answer", each optionally followed by ",option" items;
  // anything else gives nullptr. answerLine is used only in answer mode.
  if (!rest.starts_with("sim:")) return nullptr;
  rest.remove_prefix(4);
  const size_t comma = rest.find(',');
  const std::string_view mode = rest.substr(0, comma);
  SimulatedControllerOptions options;
  // A 2 ms turnaround allows for the wall clock on a busy machine.
  options.turnaround = kSteadyTurnaround;
  if (mode == "answer") {
    options.mode = TransferMode::Answer;
    options.line = answerLine;
  } else if (mode != "sync") {
    return nullptr;
  }
  rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  while (!rest.empty()) {
    const size_t next = rest.find(',');
    if (!ApplyOption(rest.substr(0, next), options)) return nullptr;
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  }
  return std::make_unique<SteadySimulatedPort>(options);
}

}  // namespace zantor
