// Clocking symbols out of the parallel port with the controller's handshakes. Sync: wait for the
// controller to change its lines (status bits 3 and 6), write the code, the code + 16 and the code
// again with their delays, wait for the next change. Answer: wait for the watched line set, write 0,
// wait for it clear, write the code; after the last code, wait for it set once more so that success is
// reported only once the controller took the last symbol. Every delay is a minimum duration on the
// transfer clock and every wait has a deadline checked on each status read; cancelling is seen inside a
// wait and between symbols, never between the three writes of a sync symbol.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controller/port_driver.h"
#include "controller/transfer_clock.h"

namespace zantor {

/// The handshake; the value is what chuansfs.txt holds.
enum class TransferMode : int32_t { Sync = 0, Answer = 1 };

/// Status lines of the handshakes.
constexpr uint8_t kStatusBit3 = 0x08;
constexpr uint8_t kStatusBit6 = 0x40;
constexpr uint8_t kSyncLines = kStatusBit3 | kStatusBit6;

struct TransferSettings {
  // Delay(n) of the sync pulse lasts at least n units: Delay(10) 0.2 ms, Delay(50) 1 ms.
  std::chrono::nanoseconds delayUnit{20'000};
  // A wait for the controller gives up this long after it began.
  std::chrono::nanoseconds deadline{std::chrono::seconds(10)};
  // Sync: a changed line counts once it has held this long (a bouncing line is not two changes).
  std::chrono::nanoseconds settle{5'000};
  // The most symbols one transfer sends.
  size_t bufferSymbols = 60'000;
};

enum class TransferStatus { Sent, Refused, TimedOut, NotConfirmed, Cancelled, PortError };

struct TransferOutcome {
  TransferStatus status = TransferStatus::Refused;
  int64_t sent = 0;  // symbols the controller answered
  int64_t total = 0;
  std::string message;  // for every status but Sent
};

/// Everything one transfer runs with. The port is used by nobody else until SendSymbols returns.
struct TransferLink {
  PortDriver& port;
  TransferClock& clock;
  TransferSettings settings;
  TransferMode mode = TransferMode::Sync;
  uint8_t answerMask = kStatusBit6;  // answer: the watched line
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<int64_t>* progress = nullptr;  // symbols sent so far
};

/// Why a stream of `count` symbols cannot be sent (empty, or more than the send buffer holds).
std::optional<std::string> RefuseSymbolCount(size_t count, const TransferSettings& settings);

/// Sends every symbol in order: 0 to the data register first, then each symbol with the handshake.
/// Refuses (nothing written) what RefuseSymbolCount refuses; stops at the first timeout, port error or
/// cancel.
TransferOutcome SendSymbols(TransferLink& link, const std::vector<uint8_t>& symbols);

}  // namespace zantor
