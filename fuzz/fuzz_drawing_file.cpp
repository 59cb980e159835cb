// Fuzz target of the drawing-file reader: the bytes are a drawing file read into a fresh document.
// Reading must stay within the tables even for refused bytes, and an accepted file, saved and read
// again, must give the same bytes once more.
#include <cstdint>
#include <string_view>

#include "files/drawing_file.h"
#include "files/undo_history.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto refusal = zantor::CheckDrawingBytes(bytes);
  const auto doc = zantor::NewDocument();
  zantor::StoreDrawingBytes(*doc, bytes);
  if (!refusal) zantor::fuzz::CheckDrawingRoundTrip(*doc);
  return 0;
}
