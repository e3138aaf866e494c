// A failure escaping a handler is shown in a stop box captioned "Zardavi",
// and the game's event loop carries on, its window still taking the keys.
#include "app/MessageBoxFailures.h"
#include "app/QtShell.h"
#include "app/QtTimerDriver.h"
#include "game/NoCues.h"
#include "game/Unit1.h"
#include "tests/bed/NoWindows.h"
#include "tests/widgets/Keyboard.h"

#include <QApplication>

#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zardavi {
namespace {

TEST(FailureBox, AFailingTickIsShownAndTheOtherTimersTickOn)
{
    SteadyClock clock;
    SteadyCounter counter;
    MessageBoxFailures failures;
    NoWindows windows;
    const auto session = GameSession::make({.wallClock = clock, .counter = counter, .frontEnd = windows, .failures = failures,
                         .cues = noCues()});
    TimerService& timers = session->timers();
    QtTimerDriver driver(*session, failures);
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

    // Waits for the ticks rather than for a time: however busy the machine,
    // the failing timer and the other both go on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures.shownBox() && ticks >= 8 && fails >= 8; }, 20'000))
        << ticks << " ticks, " << fails << " failing ticks";
    QMessageBox* box = failures.shownBox();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), "Zardavi");
    EXPECT_EQ(box->text(), "A tick failed.");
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

// Closes the box on screen, if any, and lets the next one come up.
void dismiss(MessageBoxFailures& failures)
{
    ASSERT_NE(failures.shownBox(), nullptr);
    failures.shownBox()->close();
    QTest::qWait(10);
}

TEST(FailureBox, TheSameFailureAgainCountsUpInsteadOfQueueingABox)
{
    MessageBoxFailures failures;
    failures.report("first");
    QTest::qWait(10);
    ASSERT_NE(failures.shownBox(), nullptr);
    // The shown failure again, a new one, then both again while waiting.
    for (const char* text : {"first", "first", "second", "second", "first", "second"})
        failures.report(text);
    EXPECT_EQ(failures.shownBox()->text(), failureText("first", 4));
    EXPECT_EQ(failures.shownBox()->text(), "first\n\n(Ez a hiba 4 alkalommal fordult elő.)");

    dismiss(failures);
    ASSERT_NE(failures.shownBox(), nullptr);
    EXPECT_EQ(failures.shownBox()->text(), failureText("second", 3));
    dismiss(failures);
    EXPECT_EQ(failures.shownBox(), nullptr);
}

TEST(FailureBox, DifferentFailuresWaitingAreBounded)
{
    MessageBoxFailures failures;
    const int reported = MessageBoxFailures::kMostWaiting + 50;
    for (int n = 0; n < reported; ++n)
        failures.report("failure " + std::to_string(n));
    QTest::qWait(10);
    int shown = 0;
    while (failures.shownBox() && shown <= reported) {
        EXPECT_EQ(failures.shownBox()->text(), QString("failure %1").arg(shown));
        ++shown;
        ASSERT_NO_FATAL_FAILURE(dismiss(failures));
    }
    EXPECT_EQ(shown, MessageBoxFailures::kMostWaiting);
}

// Keys typed to the game window while a box is up reach the game. They are
// sent the way the window system sends them, where a modal box stops them.
TEST(FailureBox, TheGameWindowKeepsItsKeysWhileABoxIsUp)
{
    QtShell shell;
    shell.start();
    GameWindow& window = shell.gameWindow();
    ASSERT_TRUE(waitForKeyboard(window));
    shell.failures().report("shown");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.failures().shownBox() && shell.failures().shownBox()->isVisible(); }));

    TForm1& game = shell.session().game();
    const int left = game.Image2.left();
    QTest::keyClick(window.windowHandle(), 'd');
    EXPECT_EQ(game.Image2.left(), left + 5);
    QTest::keyClick(window.windowHandle(), 'f');
    EXPECT_EQ(game.state.MissilesLeft, 9);
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);
    EXPECT_EQ(game.state.MissilesLeft, 10);
    QTest::keyClick(window.windowHandle(), Qt::Key_F11);
    EXPECT_TRUE(window.fullScreen().active());
    QTest::keyClick(window.windowHandle(), Qt::Key_F11);
    EXPECT_FALSE(window.fullScreen().active());
    QTest::keyClick(window.windowHandle(), 'q');
    EXPECT_TRUE(shell.closed());
}

int visibleBoxes()
{
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        boxes += window->isVisible() && qobject_cast<QMessageBox*>(window) != nullptr;
    return boxes;
}

TEST(FailureBox, BoxesBelongToTheGameWindowAndCloseWithTheGame)
{
    {
        QtShell shell;
        shell.start();
        shell.failures().report("shown");
        shell.failures().report("waiting");
        QTest::qWait(10);
        QMessageBox* box = shell.failures().shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &shell.gameWindow());
        EXPECT_EQ(visibleBoxes(), 1);

        shell.session().game().FormKeyPress(U'q');
        ASSERT_TRUE(shell.closed());
        QTest::qWait(10);
        EXPECT_EQ(shell.failures().shownBox(), nullptr);
        EXPECT_EQ(visibleBoxes(), 0);
        // Nothing more comes up after the end, not even a failure reported then.
        shell.failures().report("late");
        QTest::qWait(10);
        EXPECT_EQ(visibleBoxes(), 0);
    }
    {
        // A shell torn down without q takes its box with it.
        QtShell shell;
        shell.start();
        shell.failures().report("shown");
        QTest::qWait(10);
        ASSERT_EQ(visibleBoxes(), 1);
    }
    QTest::qWait(10);
    EXPECT_EQ(visibleBoxes(), 0);
}

} // namespace
} // namespace zardavi
