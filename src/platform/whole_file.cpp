/*
 * Reads or writes a whole file with C stdio in binary mode, so bytes pass through unchanged.
 */
#include "platform/whole_file.h"

#include <cstdio>

namespace zantor {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto expected = std::filesystem::file_size(path, ec);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // When the size is unknown the string starts empty and the chunked loop below reads everything.
  std::string bytes(ec ? 0 : expected, '\0');
  size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
  bytes.resize(size);
  char more[1 << 12];  // a file that grew since its size was taken
  while ((size = std::fread(more, 1, sizeof more, file)) > 0) bytes.append(more, size);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  // A read error discards whatever was read.
  if (readError) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose flushes the stdio buffer, so a failed close counts as a failed write too.
  return (std::fclose(file) == 0) && written;
}

}  // namespace zantor
