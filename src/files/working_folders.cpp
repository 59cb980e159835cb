/*
 * Creates the working folders under the program folder and fills gongyi/ from the shipped example
 * library. PrepareWorkingFolders only makes folders and ignores every error. InstallExampleLibrary
 * then copies the shipped files, but only when gongyi/ holds no file with a library name. It gives
 * up when gongyi/ cannot be listed, so PrepareWorkingFolders has to run before it.
 */
#include "files/working_folders.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "platform/program_dir.h"

namespace zantor {
namespace fs = std::filesystem;

namespace {

// A library file's name: a material code, three thickness digits and a roughness code, then ".txt".
bool IsLibraryName(const std::string& name) {
  // Only the first seven characters are tested as digits; the size check leaves exactly four
  // characters for ".txt", so "1234567.txt" (11 characters) matches.
  constexpr size_t kDigits = 7;
  return name.size() == kDigits + 4 && name.ends_with(".txt") &&
         std::all_of(name.begin(), name.begin() + kDigits, [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

}  // namespace

void PrepareWorkingFolders(const fs::path& programDir) {
  for (const char* name : {"temp", "work", "user", "best", "gongyi"}) {
    std::error_code ignored;
    fs::create_directory(programDir / name, ignored);
  }
}

fs::path ShippedLibraryDir() { return ExecutableDir() / "examples" / "gongyi"; }

void InstallExampleLibrary(const fs::path& programDir, const fs::path& shipped) {
  const fs::path library = programDir / "gongyi";
  std::error_code ec;
  // Returning when gongyi/ is the shipped folder itself keeps files from being copied onto
  // themselves.
  if (shipped.empty() || fs::equivalent(library, shipped, ec)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(library, ec))
    if (IsLibraryName(entry.path().filename().string())) return;
  // A gongyi/ folder that cannot be listed, for example one that does not exist, stops the
  // install.
  if (ec) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec)) {
    // Subfolders are not copied, and skip_existing leaves a file of the same name in gongyi/
    // untouched.
    if (!entry.is_regular_file(ec)) continue;
    std::error_code ignored;
    fs::copy_file(entry.path(), library / entry.path().filename(), fs::copy_options::skip_existing, ignored);
  }
}

}  // namespace zantor
