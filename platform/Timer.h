// A message-driven timer: its ticks run on the GUI thread from the
// application's event loop, between other messages. A late tick fires
// once; missed intervals are dropped, never queued.
#pragma once

#include "Component.h"

#include <chrono>
#include <functional>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

class TTimer : public TComponent {
public:
    using Clock = std::chrono::steady_clock;
    using TNotifyEvent = std::function<void(TObject* sender)>;

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

    // The next tick time of an enabled timer with a positive interval.
    bool Due(Clock::time_point now) const;
    Clock::time_point Deadline() const { return deadline_; }
    bool Armed() const { return enabled_ && interval_ > 0; }

    // Runs OnTimer once and moves the deadline on by one interval, or to a
    // whole interval after now when the timer has fallen behind.
    void Fire(Clock::time_point now);

private:
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    Clock::time_point deadline_{};
};

}  // namespace orvex
#pragma GCC visibility pop
