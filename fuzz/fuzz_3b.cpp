// Fuzz target of the 3B program reader: the bytes are a program replayed and stored into a fresh
// document (without the copy to the working folder). Every step must be a whole-micrometre move that
// fits the table, and the stored geometry must be finite.
#include <cstdint>
#include <string_view>

#include "files/import_3b.h"
#include "files/undo_history.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const zantor::ReplayedProgram program = zantor::ReplayProgram3B(bytes);
  const auto doc = zantor::NewDocument();
  zantor::StoreReplayedProgram(*doc, program);
  zantor::fuzz::CheckEntityTable(*doc);
  return 0;
}
