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

private:
    // The event loop reads and advances the schedule through TimerSchedule.
    friend struct TimerSchedule;

    bool Due(Clock::time_point now) const;
    bool Armed() const { return enabled_ && interval_ > 0; }
    void Fire(Clock::time_point now);
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    Clock::time_point deadline_{};
};

}  // namespace orvex
#pragma GCC visibility pop
