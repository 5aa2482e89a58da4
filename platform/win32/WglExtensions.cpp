/*
 * Looks up two WGL functions and keeps them for the process. TheWglExtensions runs Ask on its
 * first call; Ask makes a window, SetLegacyFormat gives it a pixel format, and AskThroughContext
 * makes a context current on it for the lookup. A step that fails leaves the pointers null, and
 * later calls do not try again.
 */
#include "WglExtensions.h"

namespace orvex {

namespace {

constexpr wchar_t kClassName[] = L"OrvexWglProbe";

// A plain legacy format, the one any driver has.
bool SetLegacyFormat(::HDC dc)
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 32;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    const int index = ::ChoosePixelFormat(dc, &descriptor);
    return index != 0 && ::SetPixelFormat(dc, index, &descriptor) != FALSE;
}

template <class Function>
Function Load(const char* name)
{
    // The step through void* keeps compilers from warning about a cast between unlike function
    // types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

// The thread's current context is put back afterwards: asking must not
// change what the program draws with.
void AskThroughContext(::HDC dc, WglExtensions& extensions)
{
    ::HGLRC context = wglCreateContext(dc);
    if (!context)
        return;
    ::HDC previousDc = wglGetCurrentDC();
    ::HGLRC previous = wglGetCurrentContext();
    if (wglMakeCurrent(dc, context)) {
        extensions.choosePixelFormat = Load<PFNWGLCHOOSEPIXELFORMATARBPROC>("wglChoosePixelFormatARB");
        extensions.createContextAttribs = Load<PFNWGLCREATECONTEXTATTRIBSARBPROC>("wglCreateContextAttribsARB");
    }
    // This comes before the deletion so that the context is no longer current when it goes. With
    // no earlier context, both values are null and the thread is left with none.
    wglMakeCurrent(previousDc, previous);
    wglDeleteContext(context);
}

WglExtensions Ask()
{
    WglExtensions extensions;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return extensions;
    ::HWND window = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    windowClass.hInstance, nullptr);
    if (window) {
        ::HDC dc = GetDC(window);
        if (dc && SetLegacyFormat(dc))
            AskThroughContext(dc, extensions);
        // The class has CS_OWNDC, so the device context goes with the window and needs no
        // ReleaseDC. The class can be unregistered only once its window is gone.
        DestroyWindow(window);
    }
    UnregisterClassW(kClassName, windowClass.hInstance);
    return extensions;
}

}  // namespace

const WglExtensions& TheWglExtensions()
{
    static const WglExtensions extensions = Ask();
    return extensions;
}

}  // namespace orvex
