/*
 * A driver can sleep until nextWake and then call deliverNext until it returns false. Each
 * delivery takes the running timer with the earliest due time, moves that time on and runs the
 * handler. A real change to a timer goes through restart, which counts a new period and tells the
 * listener.
 */
#include "time/TimerService.h"

#include <algorithm>

namespace zardavi {

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restart();
}

void Timer::restart()
{
    if (running()) {
        const int period = std::max(interval_, TimerService::kFloorMs);
        // If a handler for a tick counted at 50 ms runs at 50.4 ms and sets the interval to 20,
        // the next tick is due at 70 ms, not 70.4.
        due_ = service_->changeTime() + Micros{period} * 1000;
    }
    service_->scheduleChanged();
}

TimerService::TimerService(const Clock& clock, FailureSink& failures)
    : clock_(clock)
    , failures_(failures)
{
    for (Timer& t : timers_)
        t.service_ = this;
}

int TimerService::nextDueIndex() const
{
    if (shutDown_)
        return -1;
    int best = -1;
    for (int i = 0; i < kCount; ++i) {
        const Timer& t = timers_[static_cast<std::size_t>(i)];
        if (t.running() && (best < 0 || t.due_ < timers_[static_cast<std::size_t>(best)].due_))
            best = i;
    }
    return best;
}

std::optional<Micros> TimerService::nextDue() const
{
    const int index = nextDueIndex();
    if (index < 0)
        return std::nullopt;
    return timers_[static_cast<std::size_t>(index)].due_;
}

std::optional<Micros> TimerService::nextWake() const
{
    if (shutDown_)
        return std::nullopt;
    std::optional<Micros> wake;
    for (const Timer& t : timers_) {
        if (!t.running())
            continue;
        const Micros at = t.mayBeHeldBack() ? t.due_ + kLongestHoldBackMicros : t.due_;
        if (!wake || at < *wake)
            wake = at;
    }
    return wake;
}

bool TimerService::deliverNext()
{
    const int index = nextDueIndex();
    if (index < 0)
        return false;
    Timer& t = timers_[static_cast<std::size_t>(index)];
    const Micros now = clock_.now();
    if (t.due_ > now)
        return false;
    // A tick due at 100 ms counts as 100 when delivered at 100.8, but as 103 when delivered at
    // 103, unless it may be held back.
    const bool onTime = now - t.due_ <= kOnTimeToleranceMicros || t.mayBeHeldBack();
    deliver(t, onTime ? t.due_ : now);
    return true;
}

int TimerService::deliverHeldBack()
{
    // A nested delivery would clear tickTime_ when it ended, and the outer handler's later timer
    // changes would then count from the clock.
    if (tickTime_)
        return 0;
    int delivered = 0;
    for (int index = nextDueIndex(); index >= 0; index = nextDueIndex()) {
        Timer& t = timers_[static_cast<std::size_t>(index)];
        if (t.due_ > clock_.now() || !t.mayBeHeldBack())
            break;
        deliver(t, t.due_);
        ++delivered;
    }
    if (delivered > 0)
        scheduleChanged();
    return delivered;
}

void TimerService::deliver(Timer& t, Micros tickTime)
{
    // The next due time is set before the handler runs, so a restart made by the handler overrides
    // it, and a handler that throws still leaves its timer scheduled.
    t.due_ = tickTime + Micros{std::max(t.interval_, kFloorMs)} * 1000;
    tickTime_ = tickTime;
    if (t.handler_)
        runGuarded(failures_, t.handler_);
    tickTime_.reset();
}

void TimerService::shutDown()
{
    shutDown_ = true;
    scheduleChanged();
}

void TimerService::scheduleChanged()
{
    if (listener_)
        listener_();
}

} // namespace zardavi
