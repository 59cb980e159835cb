// The one number formatter of the output files: printf's "%W.Df" and "%0Wd" in the C locale, so a
// program or listing reads the same whatever locale the desktop runs in.
#pragma once

#include <string>

namespace zantor {

/// value with `decimals` digits after the point, right-aligned in `width` characters (wider numbers
/// keep all their digits); zeroPadded fills with '0' after the sign instead of blanks, as "%04d" does.
std::string NumberText(double value, int width, int decimals = 0, bool zeroPadded = false);

}  // namespace zantor
