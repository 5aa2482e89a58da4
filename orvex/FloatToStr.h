// The text of a number as the caption shows it: general format, at most 15
// significant digits, no trailing zeros, no separator for whole numbers,
// '.' as the decimal separator whatever the locale.
#pragma once

#include <string>

namespace orvex {

std::string FloatToStr(double value);

}  // namespace orvex
