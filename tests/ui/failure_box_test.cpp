// A failure escaping a handler is shown in a stop box captioned "Zardavi",
// and the game's event loop carries on.
#include "app/MessageBoxFailures.h"
#include "app/QtTimerDriver.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zardavi {
namespace {

TEST(FailureBox, AFailingTickIsShownAndTheOtherTimersTickOn)
{
    SteadyClock clock;
    MessageBoxFailures failures;
    TimerService timers(clock, failures);
    QtTimerDriver driver(timers);
    int fails = 0, ticks = 0;
    timers.timer(1).setHandler([&] {
        if (++fails == 1)
            throw std::runtime_error("A tick failed.");
    });
    timers.timer(2).setHandler([&] { ++ticks; });
    for (int n : {1, 2}) {
        timers.timer(n).setInterval(10);
        timers.timer(n).setEnabled(true);
    }

    // Waits for the ticks rather than for a time: a busy machine delivers
    // fewer of them in any fixed span.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 8 && fails >= 8 && failures.shownBox(); }, 20'000));

    QMessageBox* box = failures.shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), "Zardavi");
    EXPECT_EQ(box->text(), "A tick failed.");
    EXPECT_GE(ticks, 8);
    EXPECT_GE(fails, 8);
}

TEST(FailureBox, FailuresAreShownOneAfterAnother)
{
    MessageBoxFailures failures;
    failures.report("first");
    failures.report("second");
    QTest::qWait(10);
    ASSERT_NE(failures.shownBox(), nullptr);
    EXPECT_EQ(failures.shownBox()->text(), "first");
    failures.shownBox()->close();
    QTest::qWait(10);
    ASSERT_NE(failures.shownBox(), nullptr);
    EXPECT_EQ(failures.shownBox()->text(), "second");
    failures.shownBox()->close();
    QTest::qWait(10);
    EXPECT_EQ(failures.shownBox(), nullptr);
}

} // namespace
} // namespace zardavi
