// The Windows clipboard's text as CF_UNICODETEXT, UTF-8 on our side.
// Another program may hold the clipboard open for a moment: opening is
// tried a few times before it counts as refused.
#include "NativeWindow.h"

#include "Utf16.h"

#include <cstring>

namespace orvex {

namespace {

bool OpenTheClipboard()
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(10);
    }
    return false;
}

// What a global memory block holds of text, up to its first null.
std::wstring TextOf(HGLOBAL memory)
{
    const auto* units = static_cast<const wchar_t*>(GlobalLock(memory));
    if (!units)
        return {};
    const SIZE_T most = GlobalSize(memory) / sizeof(wchar_t);
    SIZE_T length = 0;
    while (length < most && units[length] != L'\0')
        ++length;
    std::wstring text(units, length);
    GlobalUnlock(memory);
    return text;
}

HGLOBAL BlockOf(const std::wstring& text)
{
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return nullptr;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

bool NativeClipboardText(std::string& text)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenTheClipboard())
        return false;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    text = memory ? Narrow(TextOf(memory)) : std::string();
    CloseClipboard();
    return !text.empty();
}

bool SetNativeClipboardText(const std::string& text)
{
    HGLOBAL memory = BlockOf(Widen(text));
    if (!memory)
        return false;
    if (!OpenTheClipboard()) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once set, the memory is the clipboard's.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set)
        GlobalFree(memory);
    return set;
}

}  // namespace orvex
