// Time as the parallel-port handshakes see it: delays that last at least their duration and waits that
// poll the status register until a deadline. The steady clock is the wall; the virtual clock lets a
// simulated controller and its tests run a ten-second deadline in milliseconds.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace zantor {

using TransferTime = std::chrono::nanoseconds;  // since the clock's epoch

class TransferClock {
 public:
  virtual ~TransferClock() = default;
  virtual TransferTime Now() = 0;
  /// Returns once at least `duration` has passed.
  virtual void Delay(std::chrono::nanoseconds duration) = 0;
  /// Called between two status reads of a wait.
  virtual void Poll() = 0;
};

/// The monotonic wall clock: delays spin on it (they are shorter than a scheduler's tick), polls give
/// the processor away for a moment.
class SteadyTransferClock : public TransferClock {
 public:
  TransferTime Now() override;
  void Delay(std::chrono::nanoseconds duration) override;
  void Poll() override;
};

/// A clock that moves only when asked: a delay adds its duration; a poll moves by `kReadStep` (the time
/// a status read takes), or when the peer's next change is farther away, to one read before it (at most
/// by `kIdleStep`, as when nothing is planned).
class VirtualTransferClock : public TransferClock {
 public:
  /// The time of the peer's next change of its lines, when it has one planned.
  using NextEvent = std::function<std::optional<TransferTime>()>;

  TransferTime Now() override { return now_; }
  void Delay(std::chrono::nanoseconds duration) override { now_ += duration; }
  void Poll() override;
  void SetNextEvent(NextEvent next) { next_ = std::move(next); }

  static constexpr std::chrono::nanoseconds kReadStep{1000};
  static constexpr std::chrono::nanoseconds kIdleStep{1000000};

 private:
  TransferTime now_{0};
  NextEvent next_;
};

}  // namespace zantor
