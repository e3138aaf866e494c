#include "time/ScaledClock.h"

namespace zardavi {

namespace {

// Rounded towards minus infinity, for a time that may lie before the origin.
Micros floorDiv(Micros a, Micros b)
{
    const Micros q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

ScaledClock::ScaledClock(const Clock& base, int percent)
    : base_(base)
    , percent_(percent)
    , baseOrigin_(base.now())
    , origin_(baseOrigin_)
{
}

Micros ScaledClock::now() const
{
    return origin_ + floorDiv((base_.now() - baseOrigin_) * percent_, 100);
}

Micros ScaledClock::baseTimeOf(Micros at) const
{
    // Rounded up: once `base` reads it, this clock reads `at` or later.
    return baseOrigin_ - floorDiv(-(at - origin_) * 100, percent_);
}

void ScaledClock::setPercent(int percent)
{
    origin_ = now();
    baseOrigin_ = base_.now();
    percent_ = percent;
}

} // namespace zardavi
