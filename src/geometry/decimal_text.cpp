// Locale-free decimal reading over std::from_chars.
#include "geometry/decimal_text.h"

#include <charconv>
#include <limits>

namespace zantor {

double ReadDecimalPrefix(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed);
  if (error == std::errc::invalid_argument) return 0.0;
  if (error == std::errc::result_out_of_range) {
    // Too large when a digit before the point is not 0, otherwise too small.
    std::string_view number(text.data(), end - text.data());
    const bool negative = number.front() == '-';
    if (negative) number.remove_prefix(1);
    const std::string_view whole = number.substr(0, number.find('.'));
    const bool tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
    const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  return value;
}

}  // namespace zantor
