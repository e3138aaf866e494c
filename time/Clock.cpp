/*
 * Both functions read the standard steady clock, which never runs backwards, cutting the time
 * since its epoch to whole microseconds or nanoseconds.
 */
#include "time/Clock.h"

#include <chrono>

namespace zardavi {

Micros SteadyClock::now() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint64_t SteadyCounter::read() const
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace zardavi
