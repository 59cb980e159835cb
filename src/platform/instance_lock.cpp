#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zantor {

std::filesystem::path InstanceLockPath(const std::filesystem::path& programDir) {
  return programDir / "zantor.lock";
}

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& programDir) {
  std::error_code ignored;
  std::filesystem::create_directories(programDir, ignored);
  return AcquireFile(InstanceLockPath(programDir));
}

std::optional<InstanceLock> InstanceLock::AcquireFile(const std::filesystem::path& lockFile) {
  const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::nullopt;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

LockProbe ProbeLock(const std::filesystem::path& lockFile) {
  // Read-only and never created: looking must not leave a file behind or need write access.
  const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? LockProbe::Free : LockProbe::Unknown;
  const int locked = flock(fd, LOCK_EX | LOCK_NB);
  const int error = errno;
  close(fd);  // releases the lock if this probe took it
  if (locked == 0) return LockProbe::Free;
  return error == EWOULDBLOCK ? LockProbe::Held : LockProbe::Unknown;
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
