/*
 * Divides a window's size in pixels by its size in units, per axis, unless an override is set,
 * which then answers even for a null window.
 */
#include "PixelScale.h"

namespace orvex::sdl {

namespace {

std::optional<PixelScale>& Override()
{
    static std::optional<PixelScale> scale;
    return scale;
}

// A size of zero or less on either side gives 1, so nothing divides by zero; 1600 pixels over 800
// units give 2.
double Ratio(int pixels, int units) { return units > 0 && pixels > 0 ? static_cast<double>(pixels) / units : 1.0; }

}  // namespace

PixelScale PixelScaleOf(SDL_Window* window)
{
    if (Override())
        return *Override();
    if (!window)
        return {};
    int unitsW = 0;
    int unitsH = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetWindowSize(window, &unitsW, &unitsH);
    SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    return {Ratio(pixelsW, unitsW), Ratio(pixelsH, unitsH)};
}

PixelScale ScreenPixelScale()
{
    SDL_Window* window = SDL_GetMouseFocus();
    return PixelScaleOf(window ? window : SDL_GetKeyboardFocus());
}

void SetPixelScaleOverride(std::optional<PixelScale> scale) { Override() = scale; }

}  // namespace orvex::sdl
