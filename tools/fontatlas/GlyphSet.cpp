#include "GlyphSet.h"

const std::vector<CodeRange>& GlyphSet()
{
    static const std::vector<CodeRange> ranges = {
        {0x0020, 0x007E, true},   // Basic Latin, printable
        {0x00A0, 0x00FF, true},   // Latin-1 Supplement, printable
        {0x0100, 0x017F, true},   // Latin Extended-A
        {0x2013, 0x2014, false},  // en and em dash
        {0x2018, 0x201E, false},  // single and double quotes, low-9 ones included
        {0x2022, 0x2022, false},  // bullet
        {0x2026, 0x2026, false},  // ellipsis
        {0x20AC, 0x20AC, false},  // euro
        {0xFFFD, 0xFFFD, false},  // replacement character
    };
    return ranges;
}
