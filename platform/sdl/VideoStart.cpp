/*
 * Turns the display variables that are set into a driver list for SDL, then repeats SDL_Init until
 * it succeeds or a deadline passes.
 */
#include "VideoStart.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace orvex::sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kDisplayPatience = std::chrono::seconds(5);
constexpr Uint32 kRetryMilliseconds = 50;

bool Named(const char* variable)
{
    // A variable set to an empty text counts as not set.
    const char* value = std::getenv(variable);
    return value && *value;
}

// In SDL's own order of preference.
std::string NamedDrivers()
{
    std::string drivers;
    if (Named("DISPLAY"))
        drivers = "x11";
    // With both variables set the list is "x11,wayland", and SDL tries them in that order.
    if (Named("WAYLAND_DISPLAY"))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

int StartPatiently()
{
    const auto deadline = Clock::now() + kDisplayPatience;
    int status = SDL_Init(SDL_INIT_VIDEO);
    // The deadline is checked between tries, so a slow SDL_Init can run past it; the last try's
    // status is returned.
    while (status != 0 && Clock::now() < deadline) {
        SDL_Delay(kRetryMilliseconds);
        status = SDL_Init(SDL_INIT_VIDEO);
    }
    return status;
}

}  // namespace

int StartVideo()
{
    const std::string drivers = NamedDrivers();
    if (Named("SDL_VIDEODRIVER") || drivers.empty())
        return SDL_Init(SDL_INIT_VIDEO);
    // The hint must be set before SDL_Init, which reads it when it picks the driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return StartPatiently();
}

}  // namespace orvex::sdl
