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
  /// What went wrong with the last operation that failed, as the operator reads it; empty when unknown.
  virtual std::string ErrorText() const { return {}; }
  /// True when the last Initialize failed because there is no such device at all (as on most computers,
  /// which have no parallel port), rather than one that cannot be opened.
  virtual bool DeviceMissing() const { return false; }
};

/// The Linux parallel port through ppdev: /dev/parport0 unless ZANTOR_PARPORT names another device.
std::unique_ptr<PortDriver> MakeParallelPortDriver();

/// The device file the parallel port driver opens.
std::string ParallelPortDevice();

}  // namespace zantor
