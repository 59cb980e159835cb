// A controller at the other end of the parallel cable, for tests, zantor-cli and the desktop without a
// port: it answers the sync or the answer handshake on its status lines, takes the symbols the way the
// controller does (sync: the code, the code + 16 for at least the shortest pulse, the code again; answer:
// 0, then the code once its line is clear), decodes them back into blocks and can be told to misbehave.
// It runs on whatever clock the sender uses (a status read takes it 1 us); on the virtual clock it tells
// the clock when its lines change next.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/handshake.h"
#include "controller/port_driver.h"
#include "controller/transfer_clock.h"

namespace zantor {

struct SimulatedControllerOptions {
  TransferMode mode = TransferMode::Sync;
  uint8_t line = kStatusBit3;  // the status line it changes (answer: the one the sender watches)
  std::chrono::nanoseconds turnaround{150'000};     // from a symbol taken (sync: or its answer read) to a change
  std::chrono::nanoseconds shortestSetup{100'000};  // sync: the code stands this long before its strobe
  std::chrono::nanoseconds shortestPulse{500'000};  // sync: a shorter strobe is not seen
  // Faults.
  bool answers = true;         // false: its lines never change
  bool otherLine = false;      // changes the other of the two handshake lines
  int64_t stopAfter = -1;      // takes this many symbols, then never changes its lines again
  int64_t missStrobeOf = -1;   // does not see the symbol of this number (from 1) and waits for ever
  bool bounce = false;         // every change of its line bounces (two more changes 1 us apart)
  int64_t failOperation = -1;  // the port operation of this number (reads and writes, from 1) fails
};

class SimulatedController : public PortDriver {
 public:
  SimulatedController(TransferClock& clock, SimulatedControllerOptions options);

  bool Initialize() override { return true; }
  void Shutdown() override {}
  bool WriteData(uint8_t value) override;
  std::optional<uint8_t> ReadStatus() override;
  std::string ErrorText() const override { return error_; }

  /// The codes it took, in order.
  const std::vector<uint8_t>& Received() const { return received_; }
  /// What it read from them: blocks and stops (DecodeSymbols).
  std::vector<std::string> DecodedBlocks() const;
  /// True when the data register was left inside a sync symbol (code or strobe written, not the code
  /// again).
  bool SymbolSplit() const;
  /// Reads and writes so far.
  int64_t Operations() const { return operations_; }
  /// When its lines change next; none when nothing is planned.
  std::optional<TransferTime> NextEvent() const;

 private:
  enum class Expect { Nothing, Strobe, Seen, Zero, Code };  // Seen: the sync answer, until read
  struct Change {
    TransferTime at;
    Expect then;  // what it waits for once the change is made (Nothing for a bounce)
  };
  struct Write {
    uint8_t value;
    TransferTime at;
  };

  bool Operation();
  void Advance();
  void PlanChange(TransferTime at, Expect then);
  void Take(uint8_t code);
  void SyncWrite(uint8_t value);
  void AnswerWrite(uint8_t value);

  TransferClock& clock_;
  SimulatedControllerOptions options_;
  uint8_t lineMask_;
  uint8_t lines_ = 0;
  bool started_ = false;
  bool stalled_ = false;
  Expect expect_ = Expect::Nothing;
  std::optional<TransferTime> answerReadSince_;  // sync: the first read that returned the answer
  std::vector<Change> changes_;  // in time order
  std::vector<Write> writes_;    // the last three writes
  std::vector<uint8_t> received_;
  int64_t operations_ = 0;
  std::string error_;
};

/// A port driver for ZANTOR_PARPORT: "sim:sync" or "sim:answer" with options after commas ("slow=MS",
/// "noanswer", "otherline", "stop=K", "miss=K", "bounce", "ioerror=K"), on the steady clock, answering
/// on `answerLine` in answer mode; nullptr for any other text.
std::unique_ptr<PortDriver> MakeSimulatedPort(const std::string& device, uint8_t answerLine);

}  // namespace zantor
