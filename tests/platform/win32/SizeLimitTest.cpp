// A form's largest client area on Windows: whoever sizes the window, and
// maximised too, the client area stays within it.
#include "Win32TestSupport.h"

#include "WindowSystem.h"

namespace {

using Win32SizeLimit = ShownFormTest;

// GetClientRect gives left and top as 0, so right and bottom are the width and height themselves.
SIZE ClientOf(::HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return {client.right, client.bottom};
}

TEST_F(Win32SizeLimit, ClientSizeIsSetAsAsked)
{
    SetNativeClientSize(form->Handle(), 210, 130);
    const SIZE client = ClientOf(hwnd);
    EXPECT_EQ(client.cx, 210);
    EXPECT_EQ(client.cy, 130);
    int width = 0;
    int height = 0;
    CurrentNativeClientSize(form->Handle(), width, height);
    EXPECT_EQ(width, 210);
    EXPECT_EQ(height, 130);
}

TEST_F(Win32SizeLimit, SizingBeyondTheLimitStopsThere)
{
    SetNativeMaximumClientSize(form->Handle(), 200, 150);
    // SetWindowPos takes the outer size, frame included. 900 by 700 leaves a client area well past
    // 200 by 150, so both values checked below come from the limit.
    SetWindowPos(hwnd, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE client = ClientOf(hwnd);
    EXPECT_EQ(client.cx, 200);
    EXPECT_EQ(client.cy, 150);
}

TEST_F(Win32SizeLimit, MaximisedWindowKeepsTheLimit)
{
    // A 0 leaves that direction free: the width may grow past the form's initial 320, while the
    // height still stops at 150.
    SetNativeMaximumClientSize(form->Handle(), 0, 150);
    form->ShowMaximized();
    Drain();
    const SIZE client = ClientOf(hwnd);
    EXPECT_LE(client.cy, 150);
    EXPECT_GT(client.cx, 320);
    form->Restore();
    SetNativeMaximumClientSize(form->Handle(), 0, 0);
    Drain();
}

}  // namespace
