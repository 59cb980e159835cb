// Shared helpers of the test executables: a fresh document wired to a recording Ui, temp folders.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/document.h"
#include "platform/recording_ui.h"

namespace zantor::test {

/// A fresh document whose Ui is a RecordingUi and whose programDir is an empty temporary folder.
struct DocFixture {
  DocFixture();
  ~DocFixture();
  std::unique_ptr<Document> doc;
  RecordingUi ui;
  std::filesystem::path dir;
};

/// A new empty temporary folder, removed by the caller.
std::filesystem::path MakeTempDir();

/// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
/// Creates or replaces a file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zantor::test
