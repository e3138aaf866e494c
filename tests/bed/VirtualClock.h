// Virtual time for the replay bed: nothing moves until a test advances it.
#pragma once

#include "app/Clock.h"
#include "app/PausableTime.h"
#include "app/TimerService.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace zardavi {

class VirtualClock final : public Clock {
public:
    Micros now() const override { return now_; }

    // Lets `ms` milliseconds pass, delivering every tick due at or before the
    // new time in order of due time (ties by timer number). A handler takes no
    // virtual time. It wakes up as the real driver does, only for ticks that
    // cannot be held back, and delivers the held-back ones first; those still
    // held back at the end are delivered then, as the shell does before
    // whatever the caller does next.
    void advance(TimerService& timers, Micros ms)
    {
        advance(timers, ms, [](Micros t) { return std::optional<Micros>(t); });
    }

    // The same for timers that run on a pausable time over this clock: while
    // it is paused nothing wakes, and afterwards every wake-up comes as much
    // later as the pauses lasted.
    void advance(TimerService& timers, const PausableTime& time, Micros ms)
    {
        advance(timers, ms, [&time](Micros t) { return time.wallTimeAt(t); });
    }

    // Lets `ms` milliseconds pass without delivering anything, as when the
    // event loop handles other events first; what fell due waits.
    void stall(Micros ms) { now_ += ms * 1000; }

    // How many times advance() woke up as a driver would.
    long wakeUps() const { return wakeUps_; }

private:
    void advance(TimerService& timers, Micros ms, const std::function<std::optional<Micros>(Micros)>& toWall)
    {
        const Micros target = now_ + ms * 1000;
        for (;;) {
            const auto due = timers.nextWake();
            const auto wake = due ? toWall(*due) : std::nullopt;
            if (wake && *wake <= target) {
                now_ = std::max(now_, *wake);
                ++wakeUps_;
                timers.deliverHeldBack();
                timers.deliverNext();
                continue;
            }
            now_ = target;
            if (timers.deliverHeldBack() == 0)
                break;
        }
    }

    Micros now_ = 0;
    long wakeUps_ = 0;
};

// The high-resolution counter as the bed sees it: virtual microseconds plus a
// start offset the test chooses, so a game is a pure function of its inputs.
class VirtualCounter final : public Counter {
public:
    VirtualCounter(const VirtualClock& clock, std::uint64_t startOffset) : clock_(clock), startOffset_(startOffset) {}
    std::uint64_t read() const override { return startOffset_ + static_cast<std::uint64_t>(clock_.now()); }

private:
    const VirtualClock& clock_;
    std::uint64_t startOffset_;
};

} // namespace zardavi
