/*
 * Picks the program folder in order: a non-empty ZANTOR_HOME, then the executable's folder if this
 * process may write to it, then a per-user data folder.
 */
#include "platform/program_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace zantor {
namespace fs = std::filesystem;

namespace {

fs::path DataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zantor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "zantor";
  return fs::temp_directory_path() / "zantor";
}

}  // namespace

fs::path ExecutableDir() {
  std::error_code ec;
  // /proc/self/exe links to the running executable on Linux; if it cannot be read, the empty
  // result makes ResolveProgramDir skip this choice.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path ResolveProgramDir() {
  if (const char* home = std::getenv("ZANTOR_HOME"); home && *home) return fs::path(home);
  const fs::path exeDir = ExecutableDir();
  if (!exeDir.empty() && access(exeDir.c_str(), W_OK) == 0) return exeDir;
  return DataHome();
}

}  // namespace zantor
