// Reading UTF-8 text one code point at a time, and as UTF-16; writing one
// code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at text[at], with at moved past it. An
// ill-formed sequence (a stray continuation byte, a truncated, overlong or
// surrogate form, a value above U+10FFFF) gives U+FFFD for each of its
// maximal parts, as Unicode recommends, so that one bad byte never
// swallows the good characters after it. at must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// The text's UTF-16 code units, a surrogate pair for each character
// outside the Basic Multilingual Plane; ill-formed parts as NextCodePoint
// reads them.
std::u16string Utf16FromUtf8(std::string_view text);

// The one to four bytes of a code point up to U+10FFFF that is no surrogate.
std::string Utf8FromCodePoint(char32_t code);

}  // namespace orvex
