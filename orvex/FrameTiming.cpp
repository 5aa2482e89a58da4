#include "FrameTiming.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr FrameClock::duration kWindow = std::chrono::seconds(1);

FrameClock::time_point (*frameClock)() = nullptr;

}  // namespace

FrameClock::time_point FrameClockNow() { return frameClock ? frameClock() : FrameClock::now(); }

void SetFrameClock(FrameClock::time_point (*now)()) { frameClock = now; }

void FrameTiming::FrameDone(FrameClock::time_point start, FrameClock::time_point end)
{
    last_ = end - start;
    ends_.push_back(end);
    // Only the newest second can ever be counted: the deque holds no more
    // than one second's frames.
    while (!ends_.empty() && ends_.front() <= end - kWindow)
        ends_.pop_front();
}

int FrameTiming::FramesInSecondBefore(FrameClock::time_point now) const
{
    const auto inWindow = [now](FrameClock::time_point end) { return end > now - kWindow && end <= now; };
    return static_cast<int>(std::count_if(ends_.begin(), ends_.end(), inWindow));
}

}  // namespace orvex
