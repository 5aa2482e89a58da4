/*
 * Checks the text FloatToStr gives for a table of doubles, then checks two values again under a
 * locale whose decimal separator is a comma.
 */
#include "FloatToStr.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace orvex;

namespace {

struct TextCase {
    double value;
    const char* text;
};

// Float literals widen to double first, so 12.1f shows its rounding error within fifteen digits.
// Plain notation holds up to fifteen whole digits and down to 0.00001; beyond that comes an
// exponent. Rounding precedes that choice: 999999999999999.9 becomes 1E15.
const TextCase kCases[] = {
    {12.1f, "12.1000003814697"},
    {0.1f, "0.100000001490116"},
    {0.3, "0.3"},
    {10, "10"},
    {0, "0"},
    {-0.0, "0"},
    {-2, "-2"},
    {-2.97f, "-2.97000002861023"},
    {360, "360"},
    {123456789012345.0, "123456789012345"},
    {1e15, "1E15"},
    {1234567890123456789.0, "1.23456789012346E18"},
    {0.00001, "0.00001"},
    {0.0000123, "0.0000123"},
    {0.00000123, "1.23E-6"},
    {-1e-7, "-1E-7"},
    {std::numeric_limits<float>::max(), "3.40282346638529E38"},
    {std::numeric_limits<float>::denorm_min(), "1.40129846432482E-45"},
    {0.9999999999999999, "1"},
    {999999999999999.9, "1E15"},
    {2.5, "2.5"},
};

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST(FloatToStr, PointWhateverTheLocale)
{
    // Copied, because a later setlocale may overwrite the string the returned pointer leads to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    // The glibc names, then the Windows C runtime's.
    for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8",
                             "Polish_Poland.1250", "German_Germany.1252"})
        if (std::setlocale(LC_ALL, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale || *std::localeconv()->decimal_point != ',') {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Both texts are made before the locale is restored and compared after it, so a failed check
    // cannot leave the comma in force.
    const std::string text = FloatToStr(12.1f);
    const std::string small = FloatToStr(-0.00000123);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "12.1000003814697");
    EXPECT_EQ(small, "-1.23E-6");
}

}  // namespace
