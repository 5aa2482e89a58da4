// The window from code: geometry, frame, full screen, stacking, icon,
// pointer shape and monitor. What the form asked is kept with the handle
// (WindowControls) before the back-end is told, so that the getters answer
// the same on every window system and a native window made anew takes it.
#include "Form.h"

#include "WindowSystem.h"

#include <algorithm>

namespace orvex {

namespace {

// Asks HandleAllocated rather than Handle(), so reading a position or size does not make a window;
// with no handle, the answer is an empty WindowBounds.
WindowBounds OuterOf(const TForm& form, HWND window)
{
    return form.HandleAllocated() ? NativeOuterBounds(window) : WindowBounds{};
}

}  // namespace

// The bounds are not kept in controls: if Handle() yields no native window, the request is
// dropped.
void TForm::SetBounds(int left, int top, int width, int height)
{
    if (Handle()->native)
        SetNativeOuterBounds(window_.get(), {left, top, width, height});
}

void TForm::SetPosition(int left, int top)
{
    if (!Handle()->native)
        return;
    // The back-end takes all four values at once, so the present outer size is read first and
    // handed back unchanged; only the corner moves.
    const WindowBounds outer = NativeOuterBounds(window_.get());
    SetNativeOuterBounds(window_.get(), {left, top, outer.width, outer.height});
}

// Each getter asks the back-end afresh, so four calls in a row may straddle a move or resize.
int TForm::Left() const { return OuterOf(*this, window_.get()).left; }
int TForm::Top() const { return OuterOf(*this, window_.get()).top; }
int TForm::Width() const { return OuterOf(*this, window_.get()).width; }
int TForm::Height() const { return OuterOf(*this, window_.get()).height; }

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    // Stored before Handle() is called, so the style is already in place if that call makes the
    // window, and BorderStyle() answers it even if no native window results.
    window_->controls.borderStyle = style;
    if (Handle()->native)
        SetNativeBorderStyle(window_.get(), style);
}

TFormBorderStyle TForm::BorderStyle() const { return window_->controls.borderStyle; }

void TForm::SetFullScreenOnMonitor(bool on)
{
    // Unlike the border style, the mode is recorded only once a native window exists; asking for
    // the present mode again does not reach the back-end.
    if (!Handle()->native || window_->controls.fullScreen == on)
        return;
    window_->controls.fullScreen = on;
    SetNativeFullScreen(window_.get(), on);
}

bool TForm::FullScreenOnMonitor() const { return window_->controls.fullScreen; }

void TForm::SetMinClientSize(int width, int height)
{
    // Negative sides become 0, so (-5, 300) is kept and passed on as 0 and 300.
    window_->controls.minClient = {std::max(width, 0), std::max(height, 0)};
    if (Handle()->native)
        SetNativeMinimumClientSize(window_.get(), window_->controls.minClient.width,
                                   window_->controls.minClient.height);
}

void TForm::SetAlwaysOnTop(bool on)
{
    window_->controls.alwaysOnTop = on;
    if (Handle()->native)
        SetNativeAlwaysOnTop(window_.get(), on);
}

bool TForm::AlwaysOnTop() const { return window_->controls.alwaysOnTop; }

// The arguments are checked before Handle() is called, so a bad size or null pixels is refused
// without making a window. Each refusal here fills reason; after that the back-end's result is
// returned as it is.
bool TForm::SetIconPixels(int width, int height, const std::uint32_t* pixels, std::string& reason)
{
    if (width < 1 || height < 1 || width > kMaxIconSide || height > kMaxIconSide) {
        reason = "an icon is 1 to " + std::to_string(kMaxIconSide) + " pixels a side, not " +
                 std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    if (!pixels) {
        reason = "no pixels given for the icon";
        return false;
    }
    if (!Handle()->native) {
        reason = "the window could not be made";
        return false;
    }
    return SetNativeIcon(window_.get(), width, height, pixels, reason);
}

void TForm::SetCursor(TCursor cursor)
{
    window_->controls.cursor = cursor;
    if (Handle()->native)
        SetNativeCursor(window_.get(), cursor);
}

TCursor TForm::Cursor() const { return window_->controls.cursor; }

TMonitor TForm::Monitor()
{
    const std::vector<TMonitor> monitors = NativeMonitors();
    if (monitors.empty())
        return {};
    const int index = Handle()->native ? NativeMonitorOf(window_.get()) : 0;
    // The index comes from a separate query and may not fit the list: with two monitors, -1 or 2
    // falls back to the first.
    return monitors[index >= 0 && index < static_cast<int>(monitors.size()) ? index : 0];
}

}  // namespace orvex
