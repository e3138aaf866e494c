// The game's random numbers: a 32-bit linear congruential generator restarted
// from the high-resolution counter at the start of every setup and every enemy
// tick.
#pragma once

#include "time/Clock.h"

#include <cstdint>

namespace zardavi {

class Random {
public:
    explicit Random(const Counter& counter) : counter_(counter) {}

    // RandSeed := low 32 bits of the counter.
    void restartFromCounter() { RandSeed = static_cast<std::uint32_t>(counter_.read()); }

    // A uniform integer from 0 to n - 1; n must be positive.
    int random(int n)
    {
        RandSeed = RandSeed * 134775813u + 1u;
        const std::uint64_t product = std::uint64_t{RandSeed} * static_cast<std::uint32_t>(n);
        return static_cast<int>(product >> 32);
    }

    std::uint32_t RandSeed = 0;

private:
    const Counter& counter_;
};

} // namespace zardavi
