// Fuzz target of the expression evaluator: the bytes are the typed text. Every result must be finite,
// and 0 whenever the text is refused.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "geometry/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zantor::EvalResult result = zantor::Evaluate(text);
  if (!std::isfinite(result.value) || (result.evalError && result.value != 0.0)) std::abort();
  return 0;
}
