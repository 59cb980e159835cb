// Fuzz target of the DXF reader: the bytes are a DXF file read into a fresh document. Whatever the
// bytes, the reader stays within the entity table and stores only finite geometry.
#include <cstdint>
#include <string_view>

#include "files/dxf_import.h"
#include "files/undo_history.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto doc = zantor::NewDocument();
  zantor::ImportDxf(*doc, bytes, "fuzz.dxf");
  zantor::fuzz::CheckEntityTable(*doc);
  return 0;
}
