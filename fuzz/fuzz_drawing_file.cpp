// Fuzz target of the drawing-file reader: the bytes are a drawing file read into a fresh document.
// Reading must stay within the tables even for refused bytes, and an accepted file, saved and read
// again, must give the same bytes once more.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/drawing_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto refusal = zantor::CheckDrawingBytes(bytes);
  const auto doc = zantor::NewDocument();
  zantor::StoreDrawingBytes(*doc, bytes);
  if (refusal) return 0;

  const std::string saved = zantor::EncodeDrawing(*doc);
  if (zantor::CheckDrawingBytes(saved)) std::abort();
  const auto again = zantor::NewDocument();
  zantor::StoreDrawingBytes(*again, saved);
  if (zantor::EncodeDrawing(*again) != saved) std::abort();
  return 0;
}
