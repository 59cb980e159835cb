/*
 * Implements PortDriver over the Linux ppdev interface. Initialize opens the device that
 * ParallelPortDevice names and claims it, WriteData and ReadStatus each issue one ioctl on the
 * claimed descriptor, and Shutdown releases and closes it. Each failed step stores an
 * operator-readable text through Fail, and missing_ records whether the last open failed because
 * no such device exists.
 */
#include "controller/port_driver.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zantor {
namespace {

class ParallelPortDriver : public PortDriver {
 public:
  ~ParallelPortDriver() override { Shutdown(); }

  bool Initialize() override {
    // Already open: a repeated Initialize returns true without reopening or reclaiming.
    if (fd_ >= 0) return true;
    const std::string device = ParallelPortDevice();
    const int fd = open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      // Only these three errors mark the device as absent; a permission error, for instance,
      // leaves DeviceMissing false.
      missing_ = errno == ENOENT || errno == ENODEV || errno == ENXIO;
      return Fail(device, errno);
    }
    if (ioctl(fd, PPCLAIM) != 0) {
      Fail(device, errno);
      close(fd);
      return false;
    }
    missing_ = false;
    error_.clear();
    fd_ = fd;
    return true;
  }

  void Shutdown() override {
    if (fd_ < 0) return;
    ioctl(fd_, PPRELEASE);
    close(fd_);
    fd_ = -1;
  }

  bool WriteData(uint8_t value) override {
    if (fd_ >= 0 && ioctl(fd_, PPWDATA, &value) == 0) return true;
    // With no open descriptor the error passed is 0, so the text says the port is not open instead
    // of showing a stale errno.
    return Fail(ParallelPortDevice(), fd_ < 0 ? 0 : errno);
  }

  std::optional<uint8_t> ReadStatus() override {
    unsigned char status = 0;
    if (fd_ >= 0 && ioctl(fd_, PPRSTATUS, &status) == 0) return status;
    Fail(ParallelPortDevice(), fd_ < 0 ? 0 : errno);
    return std::nullopt;
  }

  std::string ErrorText() const override { return error_; }
  bool DeviceMissing() const override { return missing_; }

 private:
  /// Keeps the error's text (0: the port is not open) for the operator; false.
  bool Fail(const std::string& device, int error) {
    error_ = device + ": " + (error == 0 ? std::string("并口没有打开") : std::string(std::strerror(error)));
    return false;
  }

  int fd_ = -1;
  bool missing_ = false;
  std::string error_;
};

}  // namespace

std::string ParallelPortDevice() {
  const char* device = std::getenv("ZANTOR_PARPORT");
  // An empty ZANTOR_PARPORT counts as unset.
  return device && *device ? device : "/dev/parport0";
}

std::unique_ptr<PortDriver> MakeParallelPortDriver() { return std::make_unique<ParallelPortDriver>(); }

}  // namespace zantor
