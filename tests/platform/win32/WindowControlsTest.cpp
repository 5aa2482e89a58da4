// A form's window from code, as Windows itself holds it afterwards: the
// window rectangle, the styles, the topmost flag, the smallest tracking
// size, the icon's pixels, the monitors, the scale message and the
// pointer's shape.
#include "Win32TestSupport.h"

#include "Screen.h"

#include <cstring>

namespace {

using Win32WindowControls = ShownFormTest;

// GetWindowRect answers in screen coordinates and takes in the frame. The right and bottom edges
// lie just outside the window, so right minus left is the full width.
RECT OuterOf(::HWND hwnd)
{
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    return outer;
}

// The client rectangle starts at 0, 0 by definition, so its right and bottom are already the width
// and height, without the frame.
SIZE ClientOf(::HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return {client.right, client.bottom};
}

// Reads the style bits from Windows at the moment of the call, so a value taken before a change to
// the frame has to be read again after it.
LONG_PTR Style(::HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }

TEST_F(Win32WindowControls, BoundsAreTheWindowRectangle)
{
    form->SetBounds(110, 90, 300, 220);
    // With the bounds above, the rectangle runs from 110, 90 to 410, 310: the width and height
    // given to SetBounds count the frame in.
    const RECT outer = OuterOf(hwnd);
    EXPECT_EQ(outer.left, 110);
    EXPECT_EQ(outer.top, 90);
    EXPECT_EQ(outer.right - outer.left, 300);
    EXPECT_EQ(outer.bottom - outer.top, 220);
    EXPECT_EQ(form->Left(), 110);
    EXPECT_EQ(form->Width(), 300);
    form->SetPosition(130, 70);
    const RECT moved = OuterOf(hwnd);
    EXPECT_EQ(moved.left, 130);
    EXPECT_EQ(moved.top, 70);
    // A move must leave the size as it was.
    EXPECT_EQ(moved.right - moved.left, 300);
}

// A border style and the window style bits expected from it: caption for the whole of WS_CAPTION,
// sizingEdge for WS_THICKFRAME, popup for WS_POPUP.
struct StyleCase {
    TFormBorderStyle style;
    bool caption;
    bool sizingEdge;
    bool popup;
};

class Win32BorderStyle : public ShownFormTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(Win32BorderStyle, StylesAsAskedTheClientAreaKept)
{
    const StyleCase& c = GetParam();
    // The client size is set before the style. Frames differ in thickness, so keeping 240 by 160
    // inside means that the outer rectangle has to change along with the style.
    form->SetClientSize(240, 160);
    form->SetBorderStyle(c.style);
    const LONG_PTR style = Style(hwnd);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. A test for non-zero would also
    // pass for a window with a thin border and no title bar, so the whole mask is compared.
    EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, c.caption);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, c.sizingEdge);
    EXPECT_EQ((style & WS_POPUP) != 0, c.popup);
    // A new style written without WS_VISIBLE would lose the shown state.
    EXPECT_NE(style & WS_VISIBLE, 0);
    const SIZE client = ClientOf(hwnd);
    EXPECT_EQ(client.cx, 240);
    EXPECT_EQ(client.cy, 160);
    form->SetBorderStyle(TFormBorderStyle::bsSizeable);
}

INSTANTIATE_TEST_SUITE_P(Styles, Win32BorderStyle,
                         ::testing::Values(StyleCase{TFormBorderStyle::bsNone, false, false, true},
                                           StyleCase{TFormBorderStyle::bsSingle, true, false, false},
                                           StyleCase{TFormBorderStyle::bsSizeable, true, true, false}));

TEST_F(Win32WindowControls, FullScreenCoversTheMonitorAndComesBack)
{
    form->SetBounds(60, 50, 330, 250);
    const RECT before = OuterOf(hwnd);
    const LONG_PTR styleBefore = Style(hwnd);
    MONITORINFO monitor{};
    // GetMonitorInfoW goes by cbSize to know which structure it was given, so it must be set
    // before the call.
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor));

    form->SetFullScreenOnMonitor(true);
    Drain();
    const RECT full = OuterOf(hwnd);
    // rcMonitor is the whole monitor, with the taskbar's strip; rcWork would leave that out.
    EXPECT_TRUE(EqualRect(&full, &monitor.rcMonitor));
    EXPECT_NE(Style(hwnd) & WS_POPUP, 0);
    EXPECT_EQ(Style(hwnd) & WS_CAPTION, 0);
    EXPECT_EQ(form->ClientWidth(), monitor.rcMonitor.right - monitor.rcMonitor.left);
    const std::vector<TMessage> sizes = form->Of(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    // WM_SIZE carries the client width in the low word of LParam. The last one recorded is taken,
    // as the change may pass through other sizes on its way.
    EXPECT_EQ(LoWord(static_cast<WPARAM>(sizes.back().LParam)), monitor.rcMonitor.right - monitor.rcMonitor.left);

    form->SetFullScreenOnMonitor(false);
    Drain();
    const RECT after = OuterOf(hwnd);
    EXPECT_TRUE(EqualRect(&after, &before));
    // WS_VISIBLE is masked out of both sides, so this compares the frame and the other style bits
    // and leaves the shown state aside.
    EXPECT_EQ(Style(hwnd) & ~WS_VISIBLE, styleBefore & ~WS_VISIBLE);
}

TEST_F(Win32WindowControls, AFrameChosenInFullScreenIsTakenOnTheReturn)
{
    form->SetFullScreenOnMonitor(true);
    // The choice must not show yet: the window stays a popup until full screen ends, and then
    // comes back with a caption and no sizing edge, not with the frame it had before.
    form->SetBorderStyle(TFormBorderStyle::bsSingle);
    EXPECT_NE(Style(hwnd) & WS_POPUP, 0);
    form->SetFullScreenOnMonitor(false);
    EXPECT_EQ(Style(hwnd) & WS_THICKFRAME, 0);
    EXPECT_EQ(Style(hwnd) & WS_CAPTION, WS_CAPTION);
    form->SetBorderStyle(TFormBorderStyle::bsSizeable);
}

TEST_F(Win32WindowControls, SmallestClientSizeGrowsAndHolds)
{
    form->SetClientSize(150, 100);
    // The client area is below the new minimum in both directions, so setting the minimum has to
    // enlarge it at once, from 150 by 100 to 280 by 190.
    form->SetMinClientSize(280, 190);
    SIZE client = ClientOf(hwnd);
    EXPECT_EQ(client.cx, 280);
    EXPECT_EQ(client.cy, 190);
    // This goes straight to Windows, past the form's own setters, so the minimum has to hold for
    // sizes the form did not ask for. The 50 by 50 is an outer size, well under the minimum client
    // area.
    SetWindowPos(hwnd, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    client = ClientOf(hwnd);
    EXPECT_EQ(client.cx, 280);
    EXPECT_EQ(client.cy, 190);
    // Zeros lift the limit, so the 150 refused before is accepted again.
    form->SetMinClientSize(0, 0);
    form->SetClientSize(150, 100);
    EXPECT_EQ(ClientOf(hwnd).cx, 150);
}

TEST_F(Win32WindowControls, AlwaysOnTopIsTopmost)
{
    form->SetAlwaysOnTop(true);
    // Windows keeps the topmost state among the extended styles, hence GWL_EXSTYLE here and not
    // Style().
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    form->SetAlwaysOnTop(false);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// The icon's colour bitmap, read back as top-down BGRA.
std::vector<std::uint32_t> IconPixels(HICON icon, int& width, int& height)
{
    ICONINFO info{};
    std::vector<std::uint32_t> pixels;
    // On failure the result is empty, and width and height keep the caller's values.
    if (!GetIconInfo(icon, &info))
        return pixels;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    height = bitmap.bmHeight;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = width;
    // A negative height asks for the rows from the top down; a positive one would give the bottom
    // row first.
    request.bmiHeader.biHeight = -height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel the rows need no padding, so one word for each pixel is exactly the room
    // GetDIBits fills.
    pixels.resize(static_cast<std::size_t>(width) * height);
    ::HDC screen = ::GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, height, pixels.data(), &request, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    // GetIconInfo makes new bitmaps that belong to the caller; both would leak if not deleted
    // here. The icon itself is left alone.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

TEST_F(Win32WindowControls, IconIsTheWindowsBigAndSmallIcon)
{
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                 255, 255, 255, 255, 10, 20, 30, 128, 0, 0, 0, 0};
    // Six pixels of four bytes fill the six words exactly. The copy keeps the bytes in R, G, B, A
    // order in memory, whatever number each word then reads as.
    std::uint32_t words[6];
    std::memcpy(words, rgba, sizeof rgba);
    std::string reason;
    ASSERT_TRUE(form->SetIconPixels(3, 2, words, reason)) << reason;
    const auto big = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
    const auto small = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(small, big);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = IconPixels(big, width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // The fifth pixel, 10, 20, 30 with alpha 128, reads back as 0x800A141E: alpha on top, then
    // red, green and blue, the colours not multiplied by the alpha.
    const std::vector<std::uint32_t> argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0x800A141E, 0};
    EXPECT_EQ(pixels, argb);
}

TEST_F(Win32WindowControls, MonitorsAreWindowsOwn)
{
    const std::vector<TMonitor> monitors = orvex::Screen->Monitors();
    ASSERT_EQ(static_cast<int>(monitors.size()), GetSystemMetrics(SM_CMONITORS));
    const TMonitor& primary = monitors.at(0);
    EXPECT_TRUE(primary.Primary);
    EXPECT_EQ(primary.Left, 0);
    EXPECT_EQ(primary.Width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(primary.Height, GetSystemMetrics(SM_CYSCREEN));
    RECT work{};
    // SPI_GETWORKAREA answers for the primary monitor, so it is compared with that one.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(primary.WorkWidth, work.right - work.left);
    EXPECT_EQ(primary.WorkHeight, work.bottom - work.top);
    ::HDC screen = ::GetDC(nullptr);
    // 96 dots per inch is a scale of 1, so 144 would give 1.5.
    EXPECT_DOUBLE_EQ(primary.Scale, GetDeviceCaps(screen, LOGPIXELSX) / 96.0);
    ::ReleaseDC(nullptr, screen);
    EXPECT_FALSE(primary.Name.empty());
    EXPECT_EQ(form->Monitor().MonitorNum, 0);
}

TEST_F(Win32WindowControls, DpiChangeTakesTheSuggestedRectangleAndTellsTheForm)
{
    RECT suggested{20, 30, 420, 330};
    // Sent and not posted, so the window has handled it by the time the call returns. 144 in both
    // words is a scale of 150 percent, and the suggested rectangle is 400 by 300.
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<::LPARAM>(&suggested));
    const RECT outer = OuterOf(hwnd);
    EXPECT_TRUE(EqualRect(&outer, &suggested));
    const std::vector<TMessage> changes = form->Of(WM_DPICHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(LoWord(changes[0].WParam), 144);
    EXPECT_EQ(HiWord(changes[0].WParam), 144);
    // The form's message holds 0 where Windows passed the address of the rectangle, so a recorded
    // copy keeps no pointer to it.
    EXPECT_EQ(changes[0].LParam, 0);
}

struct CursorCase {
    TCursor shape;
    LPCSTR system;  // an IDC_ name; Windows' shared cursors are one handle
                    // whichever of its calls loads them
};

class Win32Cursor : public ShownFormTest, public ::testing::WithParamInterface<CursorCase> {};

// Windows asks the window under the pointer for its shape.
TEST_P(Win32Cursor, TheClientAreaShowsTheFormsShape)
{
    form->SetCursor(GetParam().shape);
    EXPECT_EQ(form->Cursor(), GetParam().shape);
    // The low word of the last argument says where the pointer is, here the client area, and the
    // high word which mouse message raised the question.
    const LRESULT answered =
        SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<::WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(answered, TRUE);
    // A null system name stands for no pointer at all: GetCursor then has to answer null.
    const HCURSOR expected = GetParam().system ? LoadCursorA(nullptr, GetParam().system) : nullptr;
    EXPECT_EQ(GetCursor(), expected);
    form->SetCursor(crDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Win32Cursor,
    ::testing::Values(CursorCase{crDefault, IDC_ARROW}, CursorCase{crCross, IDC_CROSS}, CursorCase{crIBeam, IDC_IBEAM},
                      CursorCase{crSizeNESW, IDC_SIZENESW}, CursorCase{crSizeNS, IDC_SIZENS},
                      CursorCase{crSizeNWSE, IDC_SIZENWSE}, CursorCase{crSizeWE, IDC_SIZEWE},
                      CursorCase{crNo, IDC_NO}, CursorCase{crHandPoint, IDC_HAND}, CursorCase{crNone, nullptr}));

TEST_F(Win32WindowControls, TheFrameKeepsWindowsOwnShapes)
{
    form->SetCursor(crIBeam);
    // HTLEFT puts the pointer on the left sizing edge, where the form's I-beam must not appear.
    // The check below accepts whichever other shape is set.
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<::WPARAM>(hwnd), MAKELPARAM(HTLEFT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
    form->SetCursor(crDefault);
}

}  // namespace
