// Shared helpers of the test executables: a fresh document wired to a recording Ui, temp folders.
#pragma once

#include <filesystem>
#include <memory>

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

}  // namespace zantor::test
