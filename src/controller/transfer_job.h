// One transfer on a worker thread that owns the port while it sends: the window polls its progress and
// may cancel it; the result is read once the worker has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "controller/handshake.h"

namespace zantor {

class TransferJob {
 public:
  /// Starts sending `symbols` at once. The port and the clock must outlive the job.
  TransferJob(PortDriver& port, TransferClock& clock, const TransferSettings& settings, TransferMode mode,
              uint8_t answerMask, std::vector<uint8_t> symbols);
  /// Cancels and joins a worker still running.
  ~TransferJob();
  TransferJob(const TransferJob&) = delete;
  TransferJob& operator=(const TransferJob&) = delete;

  /// Asks the worker to stop at the next status read or between symbols.
  void Cancel() { cancel_.store(true); }
  bool Finished() const { return finished_.load(); }
  int64_t Sent() const { return progress_.load(); }
  int64_t Total() const { return static_cast<int64_t>(symbols_.size()); }
  /// Waits for the worker to end; its outcome.
  const TransferOutcome& Join();

 private:
  std::vector<uint8_t> symbols_;
  TransferLink link_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int64_t> progress_{0};
  TransferOutcome outcome_;
  std::thread worker_;
};

}  // namespace zantor
