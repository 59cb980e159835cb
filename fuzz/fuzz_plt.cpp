// Fuzz target of the PLT reader: the bytes are a plotter file read into a fresh document.
#include <cstdint>
#include <string_view>

#include "files/import_plt.h"
#include "files/undo_history.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto doc = zantor::NewDocument();
  zantor::ImportPlt(*doc, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plt");
  zantor::fuzz::CheckEntityTable(*doc);
  return 0;
}
