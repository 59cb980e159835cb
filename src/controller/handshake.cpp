#include "controller/handshake.h"

namespace zantor {
namespace {

enum class Wait { Ok, TimedOut, Cancelled, PortError };

constexpr int kAnswerReads = 10;  // the watched line must be seen this often before it counts
constexpr int kShortDelayUnits = 10;
constexpr int kPulseDelayUnits = 50;
constexpr uint8_t kStrobe = 16;

std::string SecondsText(std::chrono::nanoseconds duration) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) {
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

std::string CountText(int64_t sent, int64_t total) {
  return "已发送 " + std::to_string(sent) + " / " + std::to_string(total) + " 个符号";
}

class Sender {
 public:
  Sender(TransferLink& link, int64_t total) : link_(link), total_(total) {}

  TransferOutcome Run(const std::vector<uint8_t>& symbols) {
    if (!Write(0)) return Failed(Wait::PortError);
    std::optional<uint8_t> lines;
    for (uint8_t code : symbols) {
      if (Cancelled()) return Failed(Wait::Cancelled);
      const Wait wait = link_.mode == TransferMode::Sync ? SendSync(code, lines) : SendAnswer(code);
      if (wait != Wait::Ok) return Failed(wait);
    }
    if (link_.mode == TransferMode::Answer) {
      // The controller raises its line once more when it has taken the last symbol.
      const Wait confirmed = WaitAnswerLine(true);
      if (confirmed == Wait::TimedOut)
        return {TransferStatus::NotConfirmed, sent_, total_,
                "控制器没有确认最后一个符号，传输失败(" + Counted() + ")，请核对控制器上的程序."};
      if (confirmed != Wait::Ok) return Failed(confirmed);
      Confirm();
    }
    return {TransferStatus::Sent, sent_, total_, {}};
  }

 private:
  bool Cancelled() const { return link_.cancel && link_.cancel->load(); }

  bool Write(uint8_t value) { return link_.port.WriteData(value); }

  /// The controller answered the symbol written last: it counts as sent.
  void Confirm() {
    if (!unconfirmed_) return;
    unconfirmed_ = false;
    ++sent_;
    if (link_.progress) link_.progress->store(sent_);
  }
  std::optional<uint8_t> Read() { return link_.port.ReadStatus(); }

  /// Sync: `lines` is the state of the two lines the last wait confirmed (none before the first).
  Wait SendSync(uint8_t code, std::optional<uint8_t>& lines) {
    if (!lines) {
      const std::optional<uint8_t> status = Read();
      if (!status) return Wait::PortError;
      lines = *status & kSyncLines;
    }
    if (Wait ready = WaitChange(*lines); ready != Wait::Ok) return ready;
    // The pulse: never cut short, so a cancel cannot leave half a symbol on the wire.
    const auto unit = link_.settings.delayUnit;
    if (!Write(code)) return Wait::PortError;
    link_.clock.Delay(unit * kShortDelayUnits);
    if (!Write(static_cast<uint8_t>(code + kStrobe))) return Wait::PortError;
    link_.clock.Delay(unit * kPulseDelayUnits);
    if (!Write(code)) return Wait::PortError;
    link_.clock.Delay(unit * kShortDelayUnits);
    unconfirmed_ = true;
    const Wait answered = WaitChange(*lines);
    if (answered == Wait::Ok) Confirm();
    return answered;
  }

  /// Reads until the sync lines differ from `lines` and have held their new state for the settle time;
  /// `lines` becomes the new state.
  Wait WaitChange(uint8_t& lines) {
    const TransferTime start = link_.clock.Now();
    bool changed = false;  // the lines differ from `lines`: since when, and how
    uint8_t seen = 0;
    TransferTime seenSince{};
    while (true) {
      if (Cancelled()) return Wait::Cancelled;
      const std::optional<uint8_t> status = Read();
      if (!status) return Wait::PortError;
      const uint8_t now = *status & kSyncLines;
      const TransferTime t = link_.clock.Now();
      if (now == lines) {
        changed = false;
      } else if (!changed || seen != now) {
        changed = true;
        seen = now;
        seenSince = t;
      }
      if (changed && t - seenSince >= link_.settings.settle) {
        lines = now;
        return Wait::Ok;
      }
      if (t - start >= link_.settings.deadline) return Wait::TimedOut;
      link_.clock.Poll();
    }
  }

  /// The raised line that asks for this symbol also answers the one before.
  Wait SendAnswer(uint8_t code) {
    if (Wait raised = WaitAnswerLine(true); raised != Wait::Ok) return raised;
    Confirm();
    if (!Write(0)) return Wait::PortError;
    if (Wait lowered = WaitAnswerLine(false); lowered != Wait::Ok) return lowered;
    if (!Write(code)) return Wait::PortError;
    unconfirmed_ = true;
    return Wait::Ok;
  }

  /// Ten times: reads until the watched line is in the state wanted, then reads once more. One deadline
  /// for all ten.
  Wait WaitAnswerLine(bool set) {
    const TransferTime start = link_.clock.Now();
    for (int seen = 0; seen < kAnswerReads; ++seen) {
      while (true) {
        if (Cancelled()) return Wait::Cancelled;
        const std::optional<uint8_t> status = Read();
        if (!status) return Wait::PortError;
        if (((*status & link_.answerMask) != 0) == set) break;
        if (link_.clock.Now() - start >= link_.settings.deadline) return Wait::TimedOut;
        link_.clock.Poll();
      }
      if (!Read()) return Wait::PortError;
    }
    return Wait::Ok;
  }

  /// The count for a message; a symbol written but not answered is named, the controller may or may not
  /// have taken it.
  std::string Counted() const {
    std::string text = CountText(sent_, total_);
    if (unconfirmed_) text += "，第 " + std::to_string(sent_ + 1) + " 个符号已写出，控制器没有确认";
    return text;
  }

  TransferOutcome Failed(Wait wait) const {
    switch (wait) {
      case Wait::TimedOut:
        return {TransferStatus::TimedOut, sent_, total_,
                "控制器 " + SecondsText(link_.settings.deadline) + " 秒内没有应答，传输失败(" + Counted() + ")."};
      case Wait::Cancelled:
        return {TransferStatus::Cancelled, sent_, total_, "传输已取消(" + Counted() + ")."};
      case Wait::PortError:
      case Wait::Ok:
        break;
    }
    const std::string driver = link_.port.ErrorText();
    return {TransferStatus::PortError, sent_, total_,
            "并口读写出错，传输失败(" + Counted() + ")" + (driver.empty() ? "." : ": " + driver)};
  }

  TransferLink& link_;
  int64_t total_;
  int64_t sent_ = 0;
  bool unconfirmed_ = false;  // the last symbol is written, its answer not yet seen
};

}  // namespace

std::optional<std::string> RefuseSymbolCount(size_t count, const TransferSettings& settings) {
  if (count == 0) return "程序中没有要发送的程序段，没有发送.";
  if (count > settings.bufferSymbols)
    return "程序有 " + std::to_string(count) + " 个符号，超过发送缓冲区的 " + std::to_string(settings.bufferSymbols) +
           " 个符号，没有发送.";
  return std::nullopt;
}

TransferOutcome SendSymbols(TransferLink& link, const std::vector<uint8_t>& symbols) {
  const int64_t total = static_cast<int64_t>(symbols.size());
  if (std::optional<std::string> refusal = RefuseSymbolCount(symbols.size(), link.settings))
    return {TransferStatus::Refused, 0, total, std::move(*refusal)};
  if (link.progress) link.progress->store(0);
  return Sender(link, total).Run(symbols);
}

}  // namespace zantor
