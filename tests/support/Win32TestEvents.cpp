// The Win32 back-end's side of the test support: what Windows tells of the
// thread's queue and of the window the current context draws to.
// windows.h before the test support, whose using-directive would make
// windows.h's own names ambiguous.
#include <windows.h>

#include "GlTestSupport.h"

// The high word: what is in the queue now, seen or not.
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
