// The wall clock as the game reads it while it handles an event: one moment
// for the whole event, read when it begins. A machine may take the game's
// core away between two reads of the clock; with every read of one event
// the same moment, the timers' on-time test, a late tick's time, the pause
// and the record's entry all take the moment the record keeps, and a played-
// back game, whose clock stands at the recorded time, does what the game did.
// Between events it reads the clock under it.
#pragma once

#include "shell/Clock.h"

namespace zardavi {

class HeldClock final : public Clock {
public:
    // `wall` must outlive this.
    explicit HeldClock(const Clock& wall) : wall_(wall) {}
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    Micros now() const override { return holds_ > 0 ? held_ : wall_.now(); }

    // Holds nest: the outermost reads the clock, an inner one (an entry
    // point called by another) keeps that moment.
    void hold();
    void release();

    // A hold for as long as it lives.
    class Hold {
    public:
        explicit Hold(HeldClock& clock) : clock_(clock) { clock_.hold(); }
        ~Hold() { clock_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        HeldClock& clock_;
    };

private:
    const Clock& wall_;
    Micros held_ = 0;
    int holds_ = 0;
};

} // namespace zardavi
