// When a driver must wake up for the game's timers, on the wall clock, and
// what one wake-up delivers. The real game's driver sleeps on a timerfd until
// then and the replay bed's virtual clock jumps there; both then call wake(),
// so the game's pace comes from this one place whichever clock runs it.
#pragma once

#include "time/PausableTime.h"
#include "time/TimerService.h"

#include <optional>

namespace zardavi {

class WakeUps {
public:
    // The timer service must run on `time`'s game clock.
    WakeUps(TimerService& timers, const PausableTime& time) : timers_(timers), time_(time) {}

    // The wall-clock moment of the next wake-up: for the earliest tick that
    // cannot be held back, or for held-back ones that have waited long
    // enough. None while the game is paused or no timer runs.
    std::optional<Micros> nextWake() const;

    // One wake-up: the held-back ticks due before it, in their order, then
    // one tick. Returns whether any handler ran. A wake-up already on its way
    // when the game was paused delivers nothing.
    bool wake();

    // Delivers the ticks held back until now, as before any other event;
    // returns how many.
    int catchUp() { return timers_.deliverHeldBack(); }

private:
    TimerService& timers_;
    const PausableTime& time_;
};

} // namespace zardavi
