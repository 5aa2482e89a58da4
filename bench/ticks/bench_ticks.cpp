// The tick rate of a 10 ms TTimer beside a bare SDL loop that waits for
// the same deadlines with SDL_WaitEventTimeout.
#include "Application.h"
#include "TickRates.h"

#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

long BareTicks()
{
    return tick_rates::CountBareTicks([](Clock::time_point deadline) {
        SDL_Event event;
        SDL_WaitEventTimeout(&event, MillisecondsUntil(deadline));
    });
}

}  // namespace

int main()
{
    orvex::Application.Initialize();
    tick_rates::Report("", "bare SDL deadline loop", BareTicks);
    orvex::Application.Finalize();
    return 0;
}
