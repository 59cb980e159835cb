// The lock that keeps a second copy of the program off a program folder that one copy already uses:
// every start empties temp/, which holds the running copy's undo snapshots.
#pragma once

#include <filesystem>
#include <optional>

namespace zantor {

class InstanceLock {
 public:
  /// Takes the exclusive lock on programDir/zantor.lock (created when missing); nullopt when another
  /// process holds it. The lock is released when the object is destroyed or the process ends.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& programDir);
  /// Takes the exclusive lock on the file (created when missing, its folder not); nullopt when another
  /// process holds it or the file cannot be opened.
  static std::optional<InstanceLock> AcquireFile(const std::filesystem::path& lockFile);

  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

/// Whether another process holds the lock on a file: Unknown when the file cannot be opened (a missing
/// file is Free: no one holds it).
enum class LockProbe { Free, Held, Unknown };
LockProbe ProbeLock(const std::filesystem::path& lockFile);

/// The lock file under a program folder.
std::filesystem::path InstanceLockPath(const std::filesystem::path& programDir);

}  // namespace zantor
