#include "DpiAwareness.h"

#include <windows.h>

namespace orvex {

namespace {

// The values of DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE(_V2) and of
// PROCESS_PER_MONITOR_DPI_AWARE, which not every SDK's headers have.
const HANDLE kPerMonitorV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
const HANDLE kPerMonitor = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3));
constexpr int kProcessPerMonitor = 2;

template <class Function>
Function Find(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

// The newest call this Windows has decides; one that fails (the manifest
// has decided already) leaves it so.
void BecomeDpiAware()
{
    using SetAwarenessContext = BOOL(WINAPI*)(HANDLE);
    using SetAwareness = HRESULT(WINAPI*)(int);
    using SetAware = BOOL(WINAPI*)();
    if (const auto set = Find<SetAwarenessContext>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
        if (!set(kPerMonitorV2))
            set(kPerMonitor);
    } else if (const auto set = Find<SetAwareness>(L"shcore.dll", "SetProcessDpiAwareness")) {
        set(kProcessPerMonitor);
    } else if (const auto set = Find<SetAware>(L"user32.dll", "SetProcessDPIAware")) {
        set();
    }
}

}  // namespace orvex
