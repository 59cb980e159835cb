/*
 * Keeps the small files and choices around a transfer: the mode file is read leniently and written
 * atomically, the answer line depends on whether run.exe can be opened, and MakePortDriver falls
 * back to the real parallel port when a "sim:" name is not understood.
 */
#include "controller/transfer_files.h"

#include <fstream>

#include "controller/simulated_controller.h"
#include "platform/atomic_file.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace zantor {

namespace fs = std::filesystem;

TransferMode ReadTransferMode(const fs::path& programDir) {
  const std::optional<std::string> text = ReadWholeFile(programDir / "chuansfs.txt");
  if (!text) return TransferMode::Sync;
  // Only the first line counts, with blanks trimmed: "1\r\n" gives answer; "0", "2" or an empty
  // file give sync.
  const std::string_view value = TrimBlanks(text->substr(0, text->find_first_of("\r\n")));
  return value == "1" ? TransferMode::Answer : TransferMode::Sync;
}

bool WriteTransferMode(const fs::path& programDir, TransferMode mode) {
  // The round trip with ReadTransferMode holds only while Answer's integer value is 1.
  return WriteFileAtomically(programDir / "chuansfs.txt", std::to_string(static_cast<int32_t>(mode)));
}

uint8_t AnswerLineOf(const fs::path& programDir) {
  std::ifstream runner(programDir / "run.exe", std::ios::binary);
  return runner.is_open() ? kStatusBit3 : kStatusBit6;
}

bool WriteTransferCopies(const fs::path& programDir, std::string_view program, const std::vector<uint8_t>& symbols) {
  const fs::path work = programDir / "work";
  // The result of the first write is kept, so nc2.3b is still attempted when nc3.3b fails.
  const bool programKept = WriteFileAtomically(work / "nc3.3b", program);
  const std::string bytes(symbols.begin(), symbols.end());
  return WriteFileAtomically(work / "nc2.3b", bytes) && programKept;
}

std::unique_ptr<PortDriver> MakePortDriver(const fs::path& programDir) {
  const std::string device = ParallelPortDevice();
  if (device.starts_with("sim:"))
    if (std::unique_ptr<PortDriver> sim = MakeSimulatedPort(device, AnswerLineOf(programDir))) return sim;
  return MakeParallelPortDriver();
}

}  // namespace zantor
