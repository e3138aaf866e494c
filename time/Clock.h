// Time sources the timer service and the random generator are given, so that
// tests can run the game on a clock of their own.
#pragma once

#include <cstdint>

namespace zardavi {

using Micros = std::int64_t;

// Monotonic time in microseconds; only differences matter.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

// The high-resolution counter whose low 32 bits restart the random generator.
class Counter {
public:
    virtual ~Counter() = default;
    virtual std::uint64_t read() const = 0;
};

// The machine's monotonic clock, for the real game.
class SteadyClock final : public Clock {
public:
    Micros now() const override;
};

// The machine's monotonic clock in nanoseconds, for the real game.
class SteadyCounter final : public Counter {
public:
    std::uint64_t read() const override;
};

} // namespace zardavi
