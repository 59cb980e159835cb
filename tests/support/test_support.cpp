/*
 * Test helpers built on the whole-file routines and POSIX mkdtemp. DocFixture points a new
 * document at its RecordingUi and a fresh temp folder, and removes that folder when destroyed.
 */
#include "support/test_support.h"

#include <stdlib.h>

#include <string>

#include "files/undo_history.h"
#include "platform/whole_file.h"

namespace zantor::test {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zantor-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the buffer must be writable.
  return mkdtemp(pattern.data());
}

// A file that cannot be read is treated as empty.
std::string ReadFileBytes(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(""); }

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) { WriteWholeFile(path, bytes); }

DocFixture::DocFixture() : doc(NewDocument()), dir(MakeTempDir()) {
  doc->ui = &ui;
  doc->programDir = dir;
}

DocFixture::~DocFixture() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing if removal fails.
  std::filesystem::remove_all(dir, ec);
}

}  // namespace zantor::test
