// The game's speed: a clock that runs at a share of another's pace, handed to
// the session as its wall clock, so that every timer and the reload, which
// all read the game's time, slow down together and the game is the same
// game in slow motion. At 100 % it reads exactly what the clock under it
// reads, and the design's game is untouched.
#pragma once

#include "time/Clock.h"

namespace zardavi {

class ScaledClock final : public Clock {
public:
    // Runs at `percent` of `base`'s pace from now on; `base` must outlive it.
    ScaledClock(const Clock& base, int percent);

    Micros now() const override;

    // When `base` reads the time at which this clock reads `at` (or the
    // first microsecond past it): where a driver sleeping on `base` wakes
    // for a wake-up at `at` on this one.
    Micros baseTimeOf(Micros at) const;

    int percent() const { return percent_; }
    // A new pace from now on; the time read so far stays as it was.
    void setPercent(int percent);

private:
    const Clock& base_;
    int percent_;
    // A moment both clocks agree on, from which this one runs at its pace.
    Micros baseOrigin_;
    Micros origin_;
};

} // namespace zardavi
