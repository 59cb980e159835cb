#include "support/test_support.h"

#include <stdlib.h>

#include <string>

namespace zantor::test {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zantor-test-XXXXXX").string();
  return mkdtemp(pattern.data());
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
