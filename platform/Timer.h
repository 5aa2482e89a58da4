/// @file
/// A message-driven timer: its ticks run on the GUI thread from the
/// application's event loop, between other messages. A late tick fires
/// once; missed intervals are dropped, never queued.
#pragma once

#include "Component.h"

#include <chrono>
#include <functional>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A timer whose OnTimer runs on the GUI thread, from TApplication's
/// message loop, between messages.
class TTimer : public TComponent {
public:
    /// The clock of the deadlines.
    using Clock = std::chrono::steady_clock;
    /// A tick handler.
    using TNotifyEvent = std::function<void(TObject* sender)>;

    /// Enabled, with an interval of 1000 ms.
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    /// The timer ticks.
    bool Enabled() const { return enabled_; }
    /// Starts or stops the timer; a change starts the count again from now.
    void SetEnabled(bool enabled);

    /// Milliseconds between ticks; 0 never ticks.
    unsigned Interval() const { return interval_; }
    /// Sets the interval; a change starts the count again from now.
    void SetInterval(unsigned milliseconds);

    /// Called on each tick.
    TNotifyEvent OnTimer;

    /// The timer is armed and its deadline has come.
    bool Due(Clock::time_point now) const;
    /// The next tick time of an armed timer.
    Clock::time_point Deadline() const { return deadline_; }
    /// Enabled with a positive interval.
    bool Armed() const { return enabled_ && interval_ > 0; }

    /// Runs OnTimer once and moves the deadline on by one interval, or to a
    /// whole interval after now when the timer has fallen behind.
    void Fire(Clock::time_point now);

private:
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    Clock::time_point deadline_{};
};

}  // namespace orvex
#pragma GCC visibility pop
