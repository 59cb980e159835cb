// Byte access to the parallel port that carries programs to the controller's microcontroller: the data
// register (address 888 on the machine's port) and the status register (889).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zantor {

class PortDriver {
 public:
  virtual ~PortDriver() = default;
  /// Opens and claims the port; true when bytes can be written and read from now on.
  virtual bool Initialize() = 0;
  /// Releases the port.
  virtual void Shutdown() = 0;
  virtual bool WriteData(uint8_t value) = 0;
  virtual std::optional<uint8_t> ReadStatus() = 0;
};

/// The Linux parallel port through ppdev: /dev/parport0 unless ZANTOR_PARPORT names another device.
std::unique_ptr<PortDriver> MakeParallelPortDriver();

/// The device file the parallel port driver opens.
std::string ParallelPortDevice();

}  // namespace zantor
