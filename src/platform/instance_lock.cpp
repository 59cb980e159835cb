#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace zantor {

std::filesystem::path InstanceLockPath(const std::filesystem::path& programDir) {
  return programDir / "zantor.lock";
}

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& programDir) {
  std::error_code ignored;
  std::filesystem::create_directories(programDir, ignored);
  const int fd = open(InstanceLockPath(programDir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::nullopt;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);  // closing the last descriptor releases the flock
}

}  // namespace zantor
