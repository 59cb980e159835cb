// Starting a program detached: it runs in the folder given, and a program that cannot run is reported
// with the system's reason.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/detached_process.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// The probe script writes the folder it runs in and its argument count. The child runs detached,
// so the test polls every 10 ms, up to 200 times, until the file holds both lines.
TEST(DetachedProcess, RunsInTheWorkingFolderWithoutArguments) {
  const fs::path dir = test::MakeTempDir();
  fs::create_directories(dir / "run");
  test::WriteFileBytes(dir / "probe", "#!/bin/sh\npwd > where.txt\necho $# >> where.txt\n");
  fs::permissions(dir / "probe", fs::perms::owner_all);
  EXPECT_EQ(StartDetached(dir / "probe", dir / "run"), "");
  std::string written;
  // The loop stops once a second newline is present, meaning the script finished both writes.
  for (int tries = 0; tries < 200 && written.find('\n', written.find('\n') + 1) == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = test::ReadFileBytes(dir / "run" / "where.txt");
  }
  EXPECT_EQ(written, (dir / "run").string() + "\n0\n");
  fs::remove_all(dir);
}

// Reasons are the system's error texts. A missing working folder is reported the same way as a
// missing program.
TEST(DetachedProcess, ProgramThatCannotRunGivesTheReason) {
  const fs::path dir = test::MakeTempDir();
  EXPECT_EQ(StartDetached(dir / "missing", dir), "No such file or directory");
  test::WriteFileBytes(dir / "plain", "not a program");
  EXPECT_EQ(StartDetached(dir / "plain", dir), "Permission denied");
  EXPECT_EQ(StartDetached("/bin/true", dir / "no-folder"), "No such file or directory");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zantor
