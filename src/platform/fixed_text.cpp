/*
 * Formats a double with a fixed count of decimals through std::to_chars, which ignores the locale,
 * so the point is always '.'; NaN and infinities get words instead.
 */
#include "platform/fixed_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zantor {

std::string FixedText(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  std::array<char, 400> buffer;  // -DBL_MAX has 309 digits before the point
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                 decimals).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace zantor
