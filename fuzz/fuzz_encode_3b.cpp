// Fuzz target of the symbol encoder of the parallel-port transfer: the first byte picks the start line,
// the rest is a 3B program. An encoded program must read back as exactly its blocks and stops, with no
// stray symbol; a refused one must name a line of the text (or 0 for the start line).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controller/program_encoder.h"
#include "platform/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t startLine = data[0] % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const zantor::EncodeResult result = zantor::EncodeProgram(text, startLine);
  if (!result.program) {
    const int32_t lines = static_cast<int32_t>(zantor::SplitTextLines(text).size());
    if (result.refusal.line < 0 || result.refusal.line > lines || result.refusal.message.empty()) std::abort();
    return 0;
  }
  int32_t blocks = 0, stops = 0;
  for (const std::string& line : zantor::DecodeSymbols(result.program->symbols)) {
    if (line.find('?') != std::string::npos) std::abort();
    (line == "D" ? stops : blocks) += 1;
  }
  if (blocks != result.program->blocks || stops != result.program->stops) std::abort();
  return 0;
}
