// The primary screen's size, in the pixels of a per-monitor aware process
// (DpiAwareness.cpp): the units of every position and size.
#include "NativeWindow.h"

#include "Started.h"

namespace orvex {

PixelSize PrimaryScreenSize()
{
    if (!WindowSystemStarted())
        return {};
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace orvex
