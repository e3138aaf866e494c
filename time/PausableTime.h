// The game's time: the clock the timer service reads and the counter the
// random generator is restarted from, both standing still while the game is
// paused and going on from where they stood. A game paused at any moment, for
// any span, therefore sees exactly what it would have seen without the pause:
// every timer keeps what was left of its period, every later draw is the same.
#pragma once

#include "time/Clock.h"

#include <cstdint>
#include <optional>

namespace zardavi {

class PausableTime {
public:
    // `wall` and `counter` are the machine's (or a test's); both must outlive this.
    PausableTime(const Clock& wall, const Counter& counter);
    PausableTime(const PausableTime&) = delete;
    PausableTime& operator=(const PausableTime&) = delete;

    const Clock& clock() const { return clock_; }
    const Counter& counter() const { return counter_; }

    bool paused() const { return paused_; }
    // Each does nothing when the time is already so.
    void pause();
    void resume();

    // When the wall clock will show the game's moment `gameTime`, for a
    // driver that sleeps on the wall clock; none while paused, when the game's
    // time does not reach it at all.
    std::optional<Micros> wallTimeAt(Micros gameTime) const;

private:
    class GameClock final : public Clock {
    public:
        explicit GameClock(const PausableTime& time) : time_(time) {}
        Micros now() const override;

    private:
        const PausableTime& time_;
    };
    class GameCounter final : public Counter {
    public:
        explicit GameCounter(const PausableTime& time) : time_(time) {}
        std::uint64_t read() const override;

    private:
        const PausableTime& time_;
    };

    const Clock& wall_;
    const Counter& wallCounter_;
    bool paused_ = false;
    // What the pauses so far have taken from each, and where the present
    // pause began.
    Micros clockLost_ = 0;
    std::uint64_t counterLost_ = 0;
    Micros pausedAt_ = 0;
    std::uint64_t pausedAtCount_ = 0;
    GameClock clock_{*this};
    GameCounter counter_{*this};
};

} // namespace zardavi
