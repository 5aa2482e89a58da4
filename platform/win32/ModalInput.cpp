#include "ModalInput.h"

#include <algorithm>

namespace orvex {

namespace {

void Take(std::vector<MSG>& messages, UINT first, UINT last)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, first, last, PM_REMOVE | PM_NOYIELD))
        messages.push_back(message);
}

}  // namespace

HeldInput::HeldInput()
{
    Take(messages_, WM_KEYFIRST, WM_KEYLAST);
    Take(messages_, WM_MOUSEFIRST, WM_MOUSELAST);
    // Each kind came out in its own order; together by their time.
    std::stable_sort(messages_.begin(), messages_.end(),
                     [](const MSG& a, const MSG& b) { return static_cast<LONG>(a.time - b.time) < 0; });
}

HeldInput::~HeldInput()
{
    for (const MSG& message : messages_)
        PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
}

}  // namespace orvex
