// Numbers written as printf's "%.Nf" writes them in the C locale: '.' as the decimal point whatever
// locale the desktop program runs in.
#pragma once

#include <string>

namespace zantor {

/// value with `decimals` digits after the point ("%.5f" is FixedText(value, 5)); "nan", "inf" and
/// "-inf" for values that are not finite.
std::string FixedText(double value, int decimals);

}  // namespace zantor
