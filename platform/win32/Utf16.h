// Texts are UTF-8 in the code and UTF-16 at the Win32 API.
#pragma once

#include <string>

namespace orvex {

// UTF-8 as UTF-16; a byte that is no UTF-8 becomes U+FFFD.
std::wstring Widen(const std::string& text);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(const std::wstring& text);

}  // namespace orvex
