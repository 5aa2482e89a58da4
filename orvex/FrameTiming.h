// How long the frames take and how many finish in a second, kept by the
// framework's frame and read by a form. The clock can be replaced, so that
// the tests drive the figures with times of their own.
#pragma once

#include <chrono>
#include <deque>

namespace orvex {

using FrameClock = std::chrono::steady_clock;

// The time now on the frames' clock.
FrameClock::time_point FrameClockNow();
// Puts a clock of the caller's in place of the steady clock; nullptr puts
// the steady clock back.
void SetFrameClock(FrameClock::time_point (*now)());

// The frames of the last second and the length of the last one.
class FrameTiming {
public:
    // A frame that started and finished at these times.
    void FrameDone(FrameClock::time_point start, FrameClock::time_point end);
    // The last finished frame's length; zero before the first.
    FrameClock::duration LastFrame() const { return last_; }
    // The frames that finished in the second up to now.
    int FramesInSecondBefore(FrameClock::time_point now) const;

private:
    FrameClock::duration last_{};
    // The end times of the frames of the newest one's last second, oldest first.
    std::deque<FrameClock::time_point> ends_;
};

}  // namespace orvex
