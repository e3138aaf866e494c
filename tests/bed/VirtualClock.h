// Virtual time for the replay bed: nothing moves until a test advances it.
#pragma once

#include "shell/Clock.h"

#include <algorithm>
#include <functional>

namespace zardavi {

class VirtualClock final : public Clock {
public:
    // A read may find the clock moved on, when the test starves the game
    // (see setJumps).
    Micros now() const override
    {
        if (jumps_)
            now_ += jumps_();
        return now_;
    }

    // How far the clock moves on at each read, as on a machine that takes
    // the game's core away between two of them; none by default, when a
    // handler takes no time. The driver's own sleeps do not read it.
    void setJumps(std::function<Micros()> jumps) { jumps_ = std::move(jumps); }

    // Lets `ms` milliseconds pass as the real driver would see them: it
    // jumps to each of `timers`' wake-ups due by then (a WakeUps, or a game
    // session's) and wakes them there; a handler takes no virtual time. The
    // ticks still held back at the end are delivered then, as the session
    // does before whatever the caller does next.
    template <typename Timers>
    void advance(Timers& timers, Micros ms)
    {
        const Micros target = now_ + ms * 1000;
        for (;;) {
            const auto wake = timers.nextWake();
            if (wake && *wake <= target) {
                now_ = std::max(now_, *wake);
                ++wakeUps_;
                timers.wake();
                continue;
            }
            // A starved wake-up may have carried the clock past the target.
            now_ = std::max(now_, target);
            if (timers.catchUp() == 0)
                break;
        }
    }

    // Lets `ms` milliseconds pass without delivering anything, as when the
    // event loop handles other events first; what fell due waits.
    void stall(Micros ms) { now_ += ms * 1000; }

    // How many times advance() woke up as a driver would.
    long wakeUps() const { return wakeUps_; }

private:
    mutable Micros now_ = 0;
    long wakeUps_ = 0;
    std::function<Micros()> jumps_;
};

// The high-resolution counter as the bed sees it: virtual microseconds plus a
// start offset the test chooses, so a game is a pure function of its inputs.
class VirtualCounter final : public Counter {
public:
    VirtualCounter(const Clock& clock, std::uint64_t startOffset) : clock_(clock), startOffset_(startOffset) {}
    std::uint64_t read() const override { return startOffset_ + static_cast<std::uint64_t>(clock_.now()); }

private:
    const Clock& clock_;
    std::uint64_t startOffset_;
};

} // namespace zardavi
