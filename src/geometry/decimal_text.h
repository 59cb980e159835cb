// Reading decimal numbers from text the way the C library's atof reads them, without its locale:
// the point is always ".", whatever locale the desktop program runs in.
#pragma once

#include <string_view>

namespace zantor {

/// The value of the decimal number at the start of text (optional "-", digits, one point, no exponent);
/// reading stops at the first character that does not fit, so "1.5.5" is 1.5. No number gives 0;
/// "inf" and "nan" are read as such; a magnitude beyond the doubles gives an infinity.
double ReadDecimalPrefix(std::string_view text);

}  // namespace zantor
