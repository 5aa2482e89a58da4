/*
 * Formats a double by way of its rounded decimal digits and exponent: Digits extracts them, and
 * FloatToStr picks Fixed or Scientific to lay them out, adding the sign itself.
 */
#include "FloatToStr.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvex {

namespace {

constexpr int kPrecision = 15;

struct Decimal {
    std::string digits;  // significant digits, no trailing zeros
    int exponent = 0;    // of the first digit
};

Decimal Digits(double magnitude)
{
    char text[64];
    // The precision counts digits after the point, so 14 there and one before it make 15.
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kPrecision - 1);
    const std::string scientific(text, result.ptr);
    const auto e = scientific.find('e');
    Decimal decimal;
    decimal.exponent = std::atoi(scientific.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] != '.')
            decimal.digits += scientific[i];
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

std::string Fixed(const Decimal& d)
{
    // For 0.05 the digits are "5" and the exponent -2: one zero goes in between. For 1200, "12"
    // with exponent 3 is padded to four digits.
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= whole)
        return d.digits + std::string(whole - d.digits.size(), '0');
    return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::string Scientific(const Decimal& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
}

}  // namespace

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Negative zero compares equal too, so it loses its sign.
    if (value == 0.0)
        return "0";
    const Decimal d = Digits(std::fabs(value));
    // Judged on the rounded exponent: 0.00001 stays fixed, 0.000001 becomes 1E-6, and 1e15 becomes
    // 1E15.
    const bool fixed = d.exponent < kPrecision && d.exponent >= -5;
    return (value < 0 ? "-" : "") + (fixed ? Fixed(d) : Scientific(d));
}

}  // namespace orvex
