// Virtual time for the replay bed: nothing moves until a test advances it.
#pragma once

#include "time/Clock.h"

#include <algorithm>

namespace zardavi {

class VirtualClock final : public Clock {
public:
    Micros now() const override { return now_; }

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
            now_ = target;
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
    Micros now_ = 0;
    long wakeUps_ = 0;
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
