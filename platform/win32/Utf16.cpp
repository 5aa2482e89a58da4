#include "Utf16.h"

#include <windows.h>

#include <climits>

namespace orvex {

// Texts longer than an int counts are cut there: no caption or box text
// comes near it.
namespace {

int ApiLength(std::size_t size) { return size > INT_MAX ? INT_MAX : static_cast<int>(size); }

// MB_ERR_INVALID_CHARS makes a byte that is no UTF-8 fail the call
// instead of becoming U+FFFD.
bool WidenWith(DWORD flags, const std::string& text, std::wstring& wide)
{
    wide.clear();
    if (text.empty())
        return true;
    const int length = ApiLength(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, flags, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(needed));
    if (MultiByteToWideChar(CP_UTF8, flags, text.data(), length, wide.data(), needed) == needed)
        return true;
    wide.clear();
    return false;
}

}  // namespace

std::wstring Widen(const std::string& text)
{
    std::wstring wide;
    WidenWith(0, text, wide);
    return wide;
}

bool WidenExactly(const std::string& text, std::wstring& wide)
{
    // A text cut at the API's limit would be another text.
    return text.size() <= INT_MAX && WidenWith(MB_ERR_INVALID_CHARS, text, wide);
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
