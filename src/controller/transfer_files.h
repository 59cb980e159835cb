// The files and choices around a parallel-port transfer: the handshake remembered in chuansfs.txt, the
// line the answer handshake watches (chosen by run.exe beside the program), the copies work/nc3.3b and
// work/nc2.3b kept for diagnosis, and the port driver ZANTOR_PARPORT names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "controller/handshake.h"
#include "controller/port_driver.h"

namespace zantor {

/// The handshake in programDir/chuansfs.txt: answer for 1, sync for anything else or no file.
TransferMode ReadTransferMode(const std::filesystem::path& programDir);
/// Rewrites chuansfs.txt with the mode ("%d"); false when it could not be written.
bool WriteTransferMode(const std::filesystem::path& programDir, TransferMode mode);

/// Status bit 3 when programDir/run.exe can be read, else bit 6.
uint8_t AnswerLineOf(const std::filesystem::path& programDir);

/// work/nc3.3b (the program) and work/nc2.3b (its symbols, one byte each): what was sent, for
/// diagnosis. False when either could not be written.
bool WriteTransferCopies(const std::filesystem::path& programDir, std::string_view program,
                         const std::vector<uint8_t>& symbols);

/// The port driver of ZANTOR_PARPORT: a simulated controller for "sim:sync" or "sim:answer" (answering
/// on programDir's answer line), else the parallel port device.
std::unique_ptr<PortDriver> MakePortDriver(const std::filesystem::path& programDir);

}  // namespace zantor
