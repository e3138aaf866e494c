// The real-time driver of a game session's timers: a timerfd that cannot be
// armed stops the game's clock, and the player hears of it once, not at
// every try.
#include "app/QtTimerDriver.h"
#include "game/NoCues.h"
#include "game/Unit1.h"
#include "shell/SilentFrontEnd.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace zardavi {
namespace {

struct Reports final : FailureSink {
    std::vector<std::string> texts;
    void report(const std::string& text) override { texts.push_back(text); }
};

int tries = 0;

int refusingSetTime(int, int, const itimerspec*, itimerspec*)
{
    ++tries;
    errno = EINVAL;
    return -1;
}

TEST(QtTimerDriver, AnArmingRefusedIsReportedOnceAndTriedAgain)
{
    SteadyClock clock;
    SteadyCounter counter;
    SilentFrontEnd windows;
    Reports failures;
    const auto session = GameSession::make({.wallClock = clock, .counter = counter, .frontEnd = windows, .failures = failures,
                         .cues = noCues()});
    tries = 0;
    QtTimerDriver driver(*session, failures, refusingSetTime);
    session->windowShown(false);
    // Each event changes the schedule, and the driver tries again.
    for (const char32_t* keys : {U"d", U"a", U"f"})
        session->typed(keys);
    EXPECT_GE(tries, 2);
    EXPECT_EQ(failures.texts, std::vector<std::string>{"Az időzítő nem indítható: érvénytelen érték"});
}

} // namespace
} // namespace zardavi
