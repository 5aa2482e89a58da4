// The program is per-monitor DPI aware once the window system has started:
// Windows gives every position and size in the screen's own pixels and
// scales no window behind its back.
#include "Win32TestSupport.h"

namespace {

TEST(Win32Dpi, ProgramIsPerMonitorAware)
{
    const DPI_AWARENESS awareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    EXPECT_EQ(awareness, DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
