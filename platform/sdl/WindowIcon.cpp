// The window's icon through SDL, which on X11 writes it as the window's
// _NET_WM_ICON. A copy is kept for a window made anew.
#include "WindowSystem.h"

#include "NativeWindow.h"

namespace orvex::sdl {

bool SetNativeIcon(HWND window, int width, int height, const std::uint32_t* pixels, std::string& reason)
{
    NativeWindow& native = *Native(window);
    // SDL reads the pixels through the surface and keeps a copy of its own.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        reason = std::string("SDL cannot take the icon: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(native.sdl, surface);
    SDL_FreeSurface(surface);
    native.icon.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    native.iconWidth = width;
    native.iconHeight = height;
    return true;
}

}  // namespace orvex::sdl
