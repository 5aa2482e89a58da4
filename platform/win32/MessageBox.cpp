// Modal message boxes: MessageBoxW, owned by the form that asks for it
// (Windows disables the owner while the box is open) or, without an
// owner, modal for every window of the thread.
#include "NativeWindow.h"

#include "EndRequests.h"
#include "MessageBox.h"
#include "ModalInput.h"
#include "Started.h"
#include "Utf16.h"

#include <memory>
#include <vector>

namespace orvex {

namespace {

// BeginModalBox and EndModalBox pair up; the pairs may nest. Each box
// holds the input that was waiting when it opened.
std::vector<std::unique_ptr<HeldInput>>& OpenBoxes()
{
    static std::vector<std::unique_ptr<HeldInput>> boxes;
    return boxes;
}

bool closedByEndRequest = false;

UINT IconOf(DialogRecord::Kind kind)
{
    switch (kind) {
    case DialogRecord::Kind::Error:
        return MB_ICONERROR;
    case DialogRecord::Kind::Information:
    case DialogRecord::Kind::Message:
        break;
    }
    return MB_ICONINFORMATION;
}

::HWND OwnerOf(const DialogRecord& record)
{
    return record.owner && record.owner->native ? record.owner->native->hwnd : nullptr;
}

// The box is the first window made while it opens (its buttons come
// after it): named for the end requests, which close it.
HHOOK boxHook = nullptr;

LRESULT CALLBACK WatchBoxOpening(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        SetOpenBox(reinterpret_cast<::HWND>(wParam));
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
        return 0;
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

class BoxWatch {
public:
    BoxWatch() { boxHook = SetWindowsHookExW(WH_CBT, WatchBoxOpening, nullptr, GetCurrentThreadId()); }
    ~BoxWatch()
    {
        if (boxHook)
            UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
        SetOpenBox(nullptr);
    }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;
};

}  // namespace

bool ModalBoxOpen() { return !OpenBoxes().empty(); }

void BeginModalBox()
{
    OpenBoxes().push_back(std::make_unique<HeldInput>());
    closedByEndRequest = false;
}

void EndModalBox()
{
    if (!OpenBoxes().empty())
        OpenBoxes().pop_back();
}

bool EndRequested() { return EndRequestPending(); }

bool BoxClosedByEndRequest() { return closedByEndRequest; }

// One OK button, which Enter, Esc and the close button answer.
bool ShowNativeBox(const DialogRecord& record)
{
    if (!WindowSystemStarted())
        return false;
    const ::HWND owner = OwnerOf(record);
    // Without an owner MB_TASKMODAL disables every window of the thread.
    const UINT style = MB_OK | IconOf(record.kind) | (owner ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND;
    int answer = 0;
    {
        const BoxWatch watch;
        answer = MessageBoxW(owner, Widen(record.text).c_str(), Widen(record.title).c_str(), style);
    }
    closedByEndRequest = EndRequestPending();
    return answer != 0;
}

}  // namespace orvex
