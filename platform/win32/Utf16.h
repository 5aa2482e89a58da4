// Texts are UTF-8 in the code and UTF-16 at the Win32 API.
#pragma once

#include <string>

namespace orvex {

// UTF-8 as UTF-16; a byte that is no UTF-8 becomes U+FFFD.
std::wstring Widen(const std::string& text);
// UTF-8 as UTF-16 exactly: false, wide empty, for a text with a byte that
// is no UTF-8 (an overlong form, a surrogate, a sequence cut short).
bool WidenExactly(const std::string& text, std::wstring& wide);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(const std::wstring& text);

}  // namespace orvex
