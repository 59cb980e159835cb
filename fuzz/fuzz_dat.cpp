// Fuzz target of the DAT reader: the bytes are a geometry listing read into a fresh document.
#include <cstdint>
#include <string_view>

#include "files/import_dat.h"
#include "files/undo_history.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto doc = zantor::NewDocument();
  zantor::ImportDat(*doc, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dat");
  zantor::fuzz::CheckEntityTable(*doc);
  return 0;
}
