#pragma once

#include "time/Clock.h"

namespace zardavi {

// A high-resolution counter that reads whatever the test sets.
struct FixedCounter : Counter {
    std::uint64_t value = 0;
    std::uint64_t read() const override { return value; }
};

} // namespace zardavi
