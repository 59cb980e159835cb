// The parallel-port transfer of a 418 kB 3B program (about 10,000 blocks): encoding it into symbols, and
// sending them with the sync handshake to the simulated controller on the virtual clock (the wall time
// is the sender's and the controller's work; the counter gives the time the transfer would take).
#include <benchmark/benchmark.h>

#include "controller/handshake.h"
#include "controller/program_encoder.h"
#include "controller/simulated_controller.h"
#include "output/program_3b.h"

namespace zantor {
namespace {

constexpr size_t kProgramBytes = 418'000;

const std::string& LargeProgram() {
  static const std::string text = [] {
    SystemSettings settings;
    Program3B program({0, 0}, settings);
    for (int64_t i = 0; program.Text().size() < kProgramBytes; ++i) {
      program.LineBy({(i * 7919) % 200'000 - 100'000, (i * 104'729) % 150'000 - 75'000});
      if (i % 50 == 49) program.Stop();
    }
    return program.Text();
  }();
  return text;
}

void BM_EncodeProgram(benchmark::State& state) {
  const std::string& text = LargeProgram();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeProgram(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeProgram)->Unit(benchmark::kMillisecond);

void BM_SimulatedSyncTransfer(benchmark::State& state) {
  const std::vector<uint8_t> symbols = EncodeProgram(LargeProgram()).program->symbols;
  TransferSettings settings;
  settings.bufferSymbols = symbols.size();
  double virtualSeconds = 0;
  for (auto _ : state) {
    VirtualTransferClock clock;
    SimulatedController sim(clock, {});
    clock.SetNextEvent([&sim] { return sim.NextEvent(); });
    TransferLink link{sim, clock, settings, TransferMode::Sync, kStatusBit3};
    const TransferOutcome outcome = SendSymbols(link, symbols);
    if (outcome.status != TransferStatus::Sent) state.SkipWithError(outcome.message.c_str());
    virtualSeconds = std::chrono::duration<double>(clock.Now()).count();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * symbols.size()));
  state.counters["symbols"] = static_cast<double>(symbols.size());
  state.counters["line_seconds"] = virtualSeconds;
}
BENCHMARK(BM_SimulatedSyncTransfer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor
