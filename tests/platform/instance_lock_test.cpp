// The lock that keeps a second copy of the program off a program folder in use.
#include <gtest/gtest.h>

#include "files/undo_history.h"
#include "platform/instance_lock.h"
#include "support/test_support.h"

namespace zantor {
namespace {

TEST(InstanceLock, SecondCopyIsRefusedUntilTheFirstEnds) {
  const std::filesystem::path dir = test::MakeTempDir();
  {
    std::optional<InstanceLock> first = InstanceLock::Acquire(dir);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(InstanceLock::Acquire(dir).has_value());
    const std::filesystem::path other = test::MakeTempDir();
    EXPECT_TRUE(InstanceLock::Acquire(other).has_value()) << "another program folder is free";
    std::filesystem::remove_all(other);
  }
  EXPECT_TRUE(InstanceLock::Acquire(dir).has_value());
  std::filesystem::remove_all(dir);
}

// Every start and every new drawing empties temp/: the lock must outlive that.
TEST(InstanceLock, HoldsWhileTheUndoHistoryIsCleared) {
  test::DocFixture f;
  std::optional<InstanceLock> first = InstanceLock::Acquire(f.dir);
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(ClearHistory(*f.doc));
  EXPECT_TRUE(std::filesystem::exists(InstanceLockPath(f.dir)));
  EXPECT_FALSE(InstanceLock::Acquire(f.dir).has_value());
}

// The probe looks without disturbing: a missing file stays missing, a free lock stays free.
TEST(InstanceLock, ProbeTellsAHeldLockFromAFreeOrMissingOne) {
  const std::filesystem::path dir = test::MakeTempDir();
  const std::filesystem::path lock = dir / "work.lock";
  EXPECT_EQ(ProbeLock(lock), LockProbe::Free);
  EXPECT_FALSE(std::filesystem::exists(lock));
  {
    std::optional<InstanceLock> held = InstanceLock::AcquireFile(lock);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(ProbeLock(lock), LockProbe::Held);
    EXPECT_FALSE(InstanceLock::AcquireFile(lock).has_value());
  }
  EXPECT_EQ(ProbeLock(lock), LockProbe::Free);
  EXPECT_TRUE(InstanceLock::AcquireFile(lock).has_value()) << "the probe left the lock free";
  EXPECT_FALSE(InstanceLock::AcquireFile(dir / "missing" / "x.lock").has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zantor
