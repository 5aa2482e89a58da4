#include "TimerList.h"

#include "TimerSchedule.h"

#include <algorithm>

namespace orvex {

TimerList& TimerList::Instance()
{
    // Never destroyed: timers are freed with their forms, which the global
    // application may free during static destruction.
    static auto* list = new TimerList;
    return *list;
}

void TimerList::Add(TTimer* timer) { timers_.push_back(timer); }

void TimerList::Remove(TTimer* timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

std::optional<TTimer::Clock::time_point> TimerList::NextDeadline() const
{
    std::optional<TTimer::Clock::time_point> next;
    for (const TTimer* timer : timers_)
        if (TimerSchedule::Armed(*timer) && (!next || TimerSchedule::Deadline(*timer) < *next))
            next = TimerSchedule::Deadline(*timer);
    return next;
}

void TimerList::FireDue()
{
    const auto now = TTimer::Clock::now();
    // A handler may create or free timers: pick the due ones first and
    // re-check each one is still alive and due before firing it.
    std::vector<TTimer*> due;
    for (TTimer* timer : timers_)
        if (TimerSchedule::Due(*timer, now))
            due.push_back(timer);
    for (TTimer* timer : due)
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end() && TimerSchedule::Due(*timer, now))
            TimerSchedule::Fire(*timer, now);
}

}  // namespace orvex
