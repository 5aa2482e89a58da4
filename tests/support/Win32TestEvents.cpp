// The Win32 back-end's side of the test support: what Windows tells of the
// thread's queue and of the window the current context draws to.
// windows.h before the test support, whose using-directive would make
// windows.h's own names ambiguous.
#include "win32/NativeWindow.h"
#include "win32/Utf16.h"

#include "GlTestSupport.h"

namespace {

::HWND Win32WindowOf(TForm& form) { return form.Handle()->native->hwnd; }

}  // namespace

// The high word: what is in the queue now, seen or not.
bool DrawsOffscreen() { return false; }

bool AnyContextCurrent() { return wglGetCurrentContext() != nullptr; }

std::string NativeCaption(TForm& form)
{
    const ::HWND hwnd = Win32WindowOf(form);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// A paint of its own, as SDL's pushed expose is: Windows paints no hidden
// window, and merges invalidations.
void PushExpose(TForm& form) { PostMessageW(Win32WindowOf(form), WM_PAINT, 0, 0); }

void PushCloseRequest(TForm& form) { PostMessageW(Win32WindowOf(form), WM_CLOSE, 0, 0); }

bool NativeEventsWaiting() { return HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0; }

DrawableSize CurrentDrawableSize()
{
    DrawableSize size;
    RECT client{};
    if (GetClientRect(WindowFromDC(wglGetCurrentDC()), &client)) {
        size.width = client.right - client.left;
        size.height = client.bottom - client.top;
    }
    return size;
}
