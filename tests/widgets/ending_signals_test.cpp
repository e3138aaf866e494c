// The signals that end a program reach the event loop as one call, once: a
// second one is left to end the program, one ignored when the game started
// stays ignored, and a file grown past the size limit is no signal at all.
#include "desktop/EndingSignals.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace zardavi {
namespace {

void (*handlerOf(int number))(int)
{
    struct sigaction now{};
    ::sigaction(number, nullptr, &now);
    return now.sa_handler;
}

TEST(EndingSignals, EachEndsTheGameOnceInTheEventLoop)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        int ended = 0;
        EndingSignals ending([&ended] { ++ended; });
        EXPECT_EQ(handlerOf(SIGXFSZ), SIG_IGN);
        ASSERT_EQ(std::raise(number), 0);
        // Not in the handler: only once the event loop reads it.
        EXPECT_EQ(ended, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 10000));
        EXPECT_EQ(ended, 1);
        // A second one is the system's again, should the closing hang.
        for (const int other : {SIGTERM, SIGHUP, SIGINT})
            EXPECT_EQ(handlerOf(other), SIG_DFL) << other;
    }
}

TEST(EndingSignals, OneIgnoredAtTheStartStaysIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    {
        int ended = 0;
        EndingSignals ending([&ended] { ++ended; });
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        ASSERT_EQ(std::raise(SIGHUP), 0);
        QTest::qWait(50);
        EXPECT_EQ(ended, 0);
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace zardavi
