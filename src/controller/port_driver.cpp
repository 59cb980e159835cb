#include "controller/port_driver.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

namespace zantor {
namespace {

class ParallelPortDriver : public PortDriver {
 public:
  ~ParallelPortDriver() override { Shutdown(); }

  bool Initialize() override {
    if (fd_ >= 0) return true;
    const int fd = open(ParallelPortDevice().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (ioctl(fd, PPCLAIM) != 0) {
      close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }

  void Shutdown() override {
    if (fd_ < 0) return;
    ioctl(fd_, PPRELEASE);
    close(fd_);
    fd_ = -1;
  }

  bool WriteData(uint8_t value) override { return fd_ >= 0 && ioctl(fd_, PPWDATA, &value) == 0; }

  std::optional<uint8_t> ReadStatus() override {
    unsigned char status = 0;
    if (fd_ < 0 || ioctl(fd_, PPRSTATUS, &status) != 0) return std::nullopt;
    return status;
  }

 private:
  int fd_ = -1;
};

}  // namespace

std::string ParallelPortDevice() {
  const char* device = std::getenv("ZANTOR_PARPORT");
  return device && *device ? device : "/dev/parport0";
}

std::unique_ptr<PortDriver> MakeParallelPortDriver() { return std::make_unique<ParallelPortDriver>(); }

}  // namespace zantor
