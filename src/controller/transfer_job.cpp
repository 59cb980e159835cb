/*
 * Runs SendSymbols on a worker started in the constructor, sharing cancel and progress with it
 * through the link; the destructor cancels and joins, and Join waits before outcome_ is read.
 */
#include "controller/transfer_job.h"

namespace zantor {

TransferJob::TransferJob(PortDriver& port, TransferClock& clock, const TransferSettings& settings,
                         TransferMode mode, uint8_t answerMask, std::vector<uint8_t> symbols)
    : symbols_(std::move(symbols)), link_{port, clock, settings, mode, answerMask, &cancel_, &progress_} {
  // worker_ is the last member, so symbols_, link_ and the atomics exist before the thread starts.
  worker_ = std::thread([this] {
    outcome_ = SendSymbols(link_, symbols_);
    finished_.store(true);
  });
}

TransferJob::~TransferJob() {
  Cancel();
  if (worker_.joinable()) worker_.join();
}

const TransferOutcome& TransferJob::Join() {
  if (worker_.joinable()) worker_.join();
  return outcome_;
}

}  // namespace zantor
