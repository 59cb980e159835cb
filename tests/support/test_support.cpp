#include "support/test_support.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zantor::test {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zantor-test-XXXXXX").string();
  return mkdtemp(pattern.data());
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

DocFixture::DocFixture() : doc(NewDocument()), dir(MakeTempDir()) {
  doc->ui = &ui;
  doc->programDir = dir;
}

DocFixture::~DocFixture() {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace zantor::test
