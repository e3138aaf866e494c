// Two beds that play the same game side by side, one of them disturbed (a
// pause, other keys), and the comparison of their dumps: the same game at
// every step, only the time may differ by a known amount.
#pragma once

#include "tests/bed/ReplayBed.h"
#include "tests/bed/rules/Pilot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zardavi::pause {

using rules::Pilot;

inline constexpr int kStep = 10;

inline std::string withoutTime(const std::string& dump)
{
    return dump.substr(dump.find('\n') + 1);
}

// The dump's first line, "@ MS".
inline long long dumpTime(const std::string& dump)
{
    return std::stoll(dump.substr(2, dump.find('\n') - 2));
}

// The same game at this step; `later` the milliseconds `b` trails `a` by.
inline void expectSameGame(const ReplayBed& a, const ReplayBed& b, long long later, const std::string& when)
{
    const std::string da = a.dump(), db = b.dump();
    ASSERT_EQ(withoutTime(da), withoutTime(db)) << when;
    ASSERT_EQ(dumpTime(db), dumpTime(da) + later) << when;
}

// Both beds fly with the pilot's characters, as `a` sees the game, for
// `ms` milliseconds (or until `until` holds on `a`), comparing every step.
inline void flyTwins(ReplayBed& a, ReplayBed& b, const Pilot& pilot, int ms, long long later,
                     const std::function<bool(const TForm1&)>& until = nullptr)
{
    for (int t = 0; t < ms && !(until && until(a.game())); t += kStep) {
        const std::string keys = pilot(a.game());
        a.type(keys);
        b.type(keys);
        a.advance(kStep);
        b.advance(kStep);
        ASSERT_NO_FATAL_FAILURE(expectSameGame(a, b, later, "after " + std::to_string(t + kStep) + " ms more"));
    }
}

} // namespace zardavi::pause
