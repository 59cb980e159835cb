#include "controller/transfer_clock.h"

#include <algorithm>
#include <thread>

namespace zantor {

TransferTime SteadyTransferClock::Now() {
  return std::chrono::duration_cast<TransferTime>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyTransferClock::Delay(std::chrono::nanoseconds duration) {
  const TransferTime end = Now() + duration;
  while (Now() < end) {
  }
}

void SteadyTransferClock::Poll() { std::this_thread::yield(); }

void VirtualTransferClock::Poll() {
  const std::optional<TransferTime> next = next_ ? next_() : std::nullopt;
  // Reads go on up to just before the peer's next change, so a wait sees the lines as they were
  // until then; the read after that sees the change.
  if (!next)
    now_ += kIdleStep;
  else
    now_ = std::max(now_ + kReadStep, std::min(*next - kReadStep, now_ + kIdleStep));
}

}  // namespace zantor
