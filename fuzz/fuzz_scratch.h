// A private temporary folder for the fuzz targets whose readers take a path or write working files:
// made empty for one input and removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/whole_file.h"

namespace zantor::fuzz {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zantor-fuzz-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) std::abort();  // without it the target could not stay inside
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Writes the bytes to the file `name` inside the folder (its own folders must exist) and gives its path.
  std::filesystem::path Put(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    if (!WriteWholeFile(file, bytes)) std::abort();
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zantor::fuzz
