#include "files/working_folders.h"

#include <system_error>

namespace zantor {

void PrepareWorkingFolders(const std::filesystem::path& programDir) {
  for (const char* name : {"temp", "work", "user", "best"}) {
    std::error_code ignored;
    std::filesystem::create_directory(programDir / name, ignored);
  }
}

}  // namespace zantor
