/// @file
/// A message-driven timer: its ticks run on the GUI thread from the
/// application's event loop, between other messages. A late tick fires
/// once; missed intervals are dropped, never queued. Make, start, stop and
/// change timers on the GUI thread too.
#pragma once

#include "Component.h"

#include <chrono>
#include <functional>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A timer whose OnTimer runs on the GUI thread, from TApplication's
/// message loop, between messages: the way to animate a form of your own.
/// Create it in your form's Create with the form as its owner, which frees
/// it; each tick changes your state and calls RenderFrame, as there is no
/// render loop:
///
/// @code
/// void TMyForm::Create()
/// {
///     TOrvex::Create();
///     spin = new TTimer(this);
///     spin->SetInterval(20);
///     spin->OnTimer = [this](TObject*) {
///         angle = std::fmod(angle + 1.0f, 360.0f);
///         RenderFrame();
///     };
/// }
/// @endcode
///
/// See the texture example (orvex-texture) for the whole form.
/// @since 1.0
class TTimer : public TComponent {
public:
    /// The clock of the deadlines.
    using Clock = std::chrono::steady_clock;
    /// A tick handler.
    using TNotifyEvent = std::function<void(TObject* sender)>;

    /// Enabled, with an interval of 1000 ms: the first tick comes a second
    /// after construction.
    /// @param owner The component that frees the timer, usually the form
    ///        whose animation it drives; null, and the creator frees it.
    /// @since 1.0
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    /// @return True when the timer is switched on; it ticks while its
    ///         interval is positive too.
    /// @since 1.0
    bool Enabled() const { return enabled_; }
    /// Starts or stops the timer.
    /// @param enabled True to start it; a change starts the count again from now.
    /// @since 1.0
    void SetEnabled(bool enabled);

    /// @return Milliseconds between ticks; 0 never ticks.
    /// @since 1.0
    unsigned Interval() const { return interval_; }
    /// Sets the time between ticks.
    /// @param milliseconds The new interval, 0 to stop ticking; a change
    ///        starts the count again from now.
    /// @since 1.0
    void SetInterval(unsigned milliseconds);

    /// Called on each tick, on the GUI thread, with the timer as sender. A
    /// tick that comes late (the thread was busy) fires once; the missed
    /// ones are dropped. May be empty.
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
