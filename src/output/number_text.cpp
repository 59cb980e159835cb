// Fixed-point numbers padded to a field width.
#include "output/number_text.h"

#include "platform/fixed_text.h"

namespace zantor {

std::string NumberText(double value, int width, int decimals, bool zeroPadded) {
  std::string digits = FixedText(value, decimals);
  // shortBy stays 0 when the digits already fill the width, so a wider number keeps every digit.
  const auto shortBy = static_cast<size_t>(width) > digits.size() ? width - digits.size() : 0;
  if (!zeroPadded) return std::string(shortBy, ' ') + digits;
  const size_t signLength = !digits.empty() && digits[0] == '-' ? 1 : 0;
  // Zeros go after a leading minus: -5 at width 4 gives "-005", as "%04d" does.
  return digits.insert(signLength, shortBy, '0');
}

}  // namespace zantor
