/*
 * Converts text between UTF-8 and UTF-16 by calling the same Windows function twice: the first
 * call, given no buffer, returns the length needed, and the second fills a string of that size.
 * Empty text, or a first call that reports no length, gives an empty string.
 */
#include "Utf16.h"

#include <windows.h>

#include <climits>

namespace orvex {

// Texts longer than an int counts are cut there: no caption or box text
// comes near it.
namespace {

int ApiLength(std::size_t size) { return size > INT_MAX ? INT_MAX : static_cast<int>(size); }

}  // namespace

std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = ApiLength(text.size());
    // With an explicit length no terminator is counted: the two bytes of "é" need 1 unit.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = ApiLength(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string narrow(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

}  // namespace orvex
