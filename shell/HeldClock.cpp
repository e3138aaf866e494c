/*
 * Counts nested holds so that only the outermost reads the wall clock.
 */
#include "shell/HeldClock.h"

namespace zardavi {

void HeldClock::hold()
{
    if (holds_++ == 0)
        held_ = wall_.now();
}

void HeldClock::release()
{
    if (holds_ > 0)
        --holds_;
}

} // namespace zardavi
