// Under Windows (wine here): the demo's frame with 4 samples, drawn by a
// form that asks for them, beside the same GL calls drawn bare into a
// 4-sample framebuffer object of their own, GL 3.0's calls taken through
// wglGetProcAddress, and swapped through WGL (MultisampledFrame.h). Wine's
// clock of the process's CPU time moves in steps of 10 ms, so its rounds
// are longer than Linux's.
// Before the demo's header, which brings the framework's own HWND and HDC
// into the global namespace.
#include <windows.h>

#include "MultisampledFrame.h"

namespace {

constexpr int kRounds = 81;
constexpr double kRoundSeconds = 0.4;

void* WglProcAddress(const char* name) { return reinterpret_cast<void*>(wglGetProcAddress(name)); }

}  // namespace

int main()
{
    Application.Initialize();
    const int status = MeasureMultisampledFrame(
        "Windows (wine): ", WglProcAddress,
        [] {
            const ::HDC dc = wglGetCurrentDC();
            return [dc] { SwapBuffers(dc); };
        },
        kRounds, kRoundSeconds);
    Application.Finalize();
    return status;
}
