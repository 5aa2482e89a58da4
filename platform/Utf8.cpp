/*
 * Converts between UTF-8, code points and UTF-16, keeping no state between calls: the caller's
 * index carries the position. ReadLead turns a first byte into a Lead, by which NextCodePoint
 * checks and gathers the continuation bytes; Utf16FromUtf8 repeats that until the text is used up.
 * Ill-formed input becomes U+FFFD in the result instead of stopping the conversion.
 */
#include "Utf8.h"

namespace orvex {

namespace {

// What a lead byte says: how many continuation bytes follow, the bits it
// carries and the range its first continuation byte must lie in (which
// rules out overlong forms, surrogates and values above U+10FFFF).
struct Lead {
    int continuations;
    char32_t bits;
    unsigned char low;
    unsigned char high;
};

// False, with lead untouched, for a byte that starts no multi-byte sequence: 0x80 to 0xC1, 0xF5
// and above, and ASCII, which the caller must handle first.
bool ReadLead(unsigned char byte, Lead& lead)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        lead = {1, static_cast<char32_t>(byte & 0x1F), 0x80, 0xBF};
    else if (byte == 0xE0)
        lead = {2, 0, 0xA0, 0xBF};
    else if (byte == 0xED)
        lead = {2, 0x0D, 0x80, 0x9F};
    else if (byte >= 0xE1 && byte <= 0xEF)
        lead = {2, static_cast<char32_t>(byte & 0x0F), 0x80, 0xBF};
    else if (byte == 0xF0)
        lead = {3, 0, 0x90, 0xBF};
    else if (byte >= 0xF1 && byte <= 0xF3)
        lead = {3, static_cast<char32_t>(byte & 0x07), 0x80, 0xBF};
    else if (byte == 0xF4)
        lead = {3, 0x04, 0x80, 0x8F};
    else
        return false;
    return true;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    // Moving on before any check makes each call consume at least one byte, so a loop over bad
    // text still ends.
    const auto first = static_cast<unsigned char>(text[at++]);
    if (first < 0x80)
        return first;
    Lead lead{};
    if (!ReadLead(first, lead))
        return kReplacementCharacter;
    char32_t code = lead.bits;
    unsigned char low = lead.low;
    unsigned char high = lead.high;
    for (int i = 0; i < lead.continuations; ++i) {
        if (at >= text.size())
            return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[at]);
        // The rejected byte is not consumed and is read next as a lead: E2 82 41 gives U+FFFD,
        // then 'A'.
        if (next < low || next > high)
            return kReplacementCharacter;
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
        ++at;
        // Only the first continuation byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

std::u16string Utf16FromUtf8(std::string_view text)
{
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = NextCodePoint(text, at);
        if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
            continue;
        }
        // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten 0x200 give D83D DE00.
        code -= 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
    return units;
}

std::string Utf8FromCodePoint(char32_t code)
{
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

}  // namespace orvex
