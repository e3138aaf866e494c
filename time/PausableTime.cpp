/*
 * Game time is the wall reading minus the length of all finished pauses; during a pause, the
 * reading taken at its start replaces the live one.
 */
#include "time/PausableTime.h"

namespace zardavi {

PausableTime::PausableTime(const Clock& wall, const Counter& counter)
    : wall_(wall)
    , wallCounter_(counter)
{
}

void PausableTime::pause()
{
    if (paused_)
        return;
    paused_ = true;
    pausedAt_ = wall_.now();
    pausedAtCount_ = wallCounter_.read();
}

void PausableTime::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    // Paused at 100 and resumed at 130, with nothing lost before, the game reads 100 at both
    // moments, because 130 - 30 = 100.
    clockLost_ += wall_.now() - pausedAt_;
    counterLost_ += wallCounter_.read() - pausedAtCount_;
}

std::optional<Micros> PausableTime::wallTimeAt(Micros gameTime) const
{
    if (paused_)
        return std::nullopt;
    return gameTime + clockLost_;
}

Micros PausableTime::GameClock::now() const
{
    return (time_.paused_ ? time_.pausedAt_ : time_.wall_.now()) - time_.clockLost_;
}

std::uint64_t PausableTime::GameCounter::read() const
{
    // Unsigned: a counter that wraps round still counts on by the same steps.
    return (time_.paused_ ? time_.pausedAtCount_ : time_.wallCounter_.read()) - time_.counterLost_;
}

} // namespace zardavi
