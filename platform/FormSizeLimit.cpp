// The largest client area a form may have, for a drawing surface that
// cannot be drawn larger: a GL implementation may crash on a larger one.
// A window manager, if one runs, honours the limit only as a hint, and any
// X client may resize any window; so the size is checked against the
// window system itself before each frame.
#include "Form.h"

#include "WindowSystem.h"

#include <algorithm>

namespace orvex {

namespace {

int Within(int size, int limit)
{
    return limit > 0 ? std::min(size, limit) : size;
}

}  // namespace

void TForm::LimitClientSize(int width, int height)
{
    maxClientWidth_ = std::max(width, 0);
    maxClientHeight_ = std::max(height, 0);
    SetNativeMaximumClientSize(Handle(), maxClientWidth_, maxClientHeight_);
}

bool TForm::ClientSizeWithinLimit()
{
    if (!HandleAllocated() || (maxClientWidth_ == 0 && maxClientHeight_ == 0))
        return true;
    int width = 0;
    int height = 0;
    CurrentNativeClientSize(Handle(), width, height);
    const int fitWidth = Within(width, maxClientWidth_);
    const int fitHeight = Within(height, maxClientHeight_);
    if (fitWidth == width && fitHeight == height)
        return true;
    SetNativeClientSize(Handle(), fitWidth, fitHeight);
    return false;
}

}  // namespace orvex
