/*
 * Turns the timers' due times into wall-clock wake-ups; a wake-up during a pause delivers nothing.
 */
#include "session/WakeUps.h"

namespace zardavi {

std::optional<Micros> WakeUps::nextWake() const
{
    const auto due = timers_.nextWake();
    return due ? time_.wallTimeAt(*due) : std::nullopt;
}

bool WakeUps::wake()
{
    if (time_.paused())
        return false;
    const bool caughtUp = catchUp() > 0;
    // Called first, so a catch-up cannot short-circuit it.
    return timers_.deliverNext() || caughtUp;
}

} // namespace zardavi
