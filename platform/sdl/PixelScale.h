// Drawable pixels per window unit. SDL gives positions and the screen's
// bounds in window units, the drawing surface in pixels; on a scaled screen
// there are two or more pixels to a unit.
#pragma once

#include <SDL.h>

#include <optional>

namespace orvex::sdl {

struct PixelScale {
    double x = 1.0;
    double y = 1.0;
};

// The window's scale, 1 for a window of no size or none.
PixelScale PixelScaleOf(SDL_Window* window);

// The scale of the screen the pointer is on: that of the window that has
// the pointer (or the keyboard), 1 when none of ours has either.
PixelScale ScreenPixelScale();

// Test hook: a scale every window reports instead of its own (no scaled
// screen is at hand where the tests run); nullopt ends it.
void SetPixelScaleOverride(std::optional<PixelScale> scale);

}  // namespace orvex::sdl
