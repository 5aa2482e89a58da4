// The monitors, in the pixels of a per-monitor aware process: their
// rectangles and work areas (GetMonitorInfoW) and their DPI
// (GetDpiForMonitor, in shcore.dll from Windows 8.1 on; the screen's
// before).
#include "NativeWindow.h"

#include "Started.h"
#include "Utf16.h"

namespace orvex {

namespace {

constexpr double kBaseDpi = 96.0;
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// A scale is the DPI over 96, so 144 DPI gives 1.5.
double ScaleOf(HMONITOR monitor)
{
    using GetDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    // Looked up once, at run time, so the program still starts on a Windows without the library or
    // the function. The library is never freed, which keeps the pointer valid for later calls.
    static const auto getDpi = [] {
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<GetDpi>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    UINT x = 0;
    UINT y = 0;
    if (getDpi && getDpi(monitor, kEffectiveDpi, &x, &y) == S_OK && x > 0)
        return x / kBaseDpi;
    ::HDC screen = ::GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A DPI of 0 or less would make a useless scale; 1.0 stands in for it.
    return dpi > 0 ? dpi / kBaseDpi : 1.0;
}

struct Listing {
    std::vector<TMonitor> monitors;
    std::vector<HMONITOR> handles;
};

TMonitor MonitorOf(HMONITOR handle, int index)
{
    MONITORINFOEXW info{};
    // The size tells GetMonitorInfoW that this is the longer MONITORINFOEXW, whose szDevice it
    // then fills too.
    info.cbSize = sizeof info;
    TMonitor monitor;
    monitor.MonitorNum = index;
    // On failure the entry keeps its number and TMonitor's defaults; it still goes into the list,
    // so the later monitors keep their places.
    if (!GetMonitorInfoW(handle, &info))
        return monitor;
    monitor.Primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    monitor.Left = info.rcMonitor.left;
    monitor.Top = info.rcMonitor.top;
    // The right and bottom edges lie just outside the rectangle: from -1920 to 0 is 1920 wide,
    // with Left at -1920.
    monitor.Width = info.rcMonitor.right - info.rcMonitor.left;
    monitor.Height = info.rcMonitor.bottom - info.rcMonitor.top;
    monitor.WorkLeft = info.rcWork.left;
    monitor.WorkTop = info.rcWork.top;
    monitor.WorkWidth = info.rcWork.right - info.rcWork.left;
    monitor.WorkHeight = info.rcWork.bottom - info.rcWork.top;
    monitor.Scale = ScaleOf(handle);
    monitor.Name = Narrow(info.szDevice);
    return monitor;
}

BOOL CALLBACK Collect(HMONITOR handle, ::HDC, LPRECT, ::LPARAM data)
{
    // The pointer is to the local vector in Handles, which outlives this call because
    // EnumDisplayMonitors returns only after the last callback.
    reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(handle);
    return TRUE;
}

// The primary monitor first, the others in Windows' order.
std::vector<HMONITOR> Handles()
{
    std::vector<HMONITOR> handles;
    EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<::LPARAM>(&handles));
    // The primary monitor's top left corner is the origin of the desktop's coordinates, so this
    // point finds it.
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    for (std::size_t i = 1; i < handles.size(); ++i)
        if (handles[i] == primary)
            std::swap(handles[0], handles[i]);
    return handles;
}

}  // namespace

std::vector<TMonitor> NativeMonitors()
{
    std::vector<TMonitor> monitors;
    if (!WindowSystemStarted())
        return monitors;
    const std::vector<HMONITOR> handles = Handles();
    // The place in Handles' list becomes MonitorNum, the same number NativeMonitorOf returns while
    // the monitors stay as they are.
    for (std::size_t i = 0; i < handles.size(); ++i)
        monitors.push_back(MonitorOf(handles[i], static_cast<int>(i)));
    return monitors;
}

// The one holding most of the window.
int NativeMonitorOf(HWND window)
{
    const HMONITOR mine = MonitorFromWindow(window->native->hwnd, MONITOR_DEFAULTTONEAREST);
    const std::vector<HMONITOR> handles = Handles();
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (handles[i] == mine)
            return static_cast<int>(i);
    // Reached when the window's monitor is not in the list, as when the monitors change between
    // the two calls; 0 is the front entry.
    return 0;
}

}  // namespace orvex
