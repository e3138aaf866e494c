// A failure escaping a handler is shown in a stop box captioned "Zardavi",
// and the game's event loop carries on, its window still taking the keys.
#include "windows/MessageBoxFailures.h"
#include "app/QtShell.h"
#include "desktop/QtTimerDriver.h"
#include "game/NoCues.h"
#include "game/Unit1.h"
#include "session/SilentFrontEnd.h"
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
    SilentFrontEnd windows;
    const auto session = GameSession::make({.wallClock = clock, .counter = counter, .frontEnd = windows, .failures = failures,
                         .cues = noCues()});
    TimerService& timers = session->timers();
    // The window is never shown, so the rules are never set up: with no
    // lives, their first enemy tick (100 ms on) would end the game and stop
    // every timer, on a busy machine before the ticks waited for. The test's
    // timers are its own, with the rules' ones stopped.
    for (int n = 1; n <= TimerService::kCount; ++n)
        timers.timer(n).setEnabled(false);
    QtTimerDriver driver(*session, failures);
    int fails = 0, ticks = 0;
    timers.timer(1).setHandler([&] {
        if (++fails == 1)
            throw std::runtime_error("A tick failed.");
    });
    timers.timer(2).setHandler([&] { ++ticks; });
    for (int n : {1, 2}) {
        timers.timer(n).setHeldBackWhile({});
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

// However busy the machine, a box comes up well within this.
constexpr int kDeadline = 20'000;

// The box on screen once the event loop has brought one up; none if no box
// came within the deadline.
QMessageBox* boxShown(const MessageBoxFailures& failures)
{
    return QTest::qWaitFor([&] { return failures.shownBox() != nullptr; }, kDeadline) ? failures.shownBox() : nullptr;
}

// Once the event loop has handled every call queued before this one. A box
// is brought up by a call queued when its failure is reported, so afterwards
// a box that is not up is not coming either.
bool settled()
{
    QObject marker;
    bool reached = false;
    QMetaObject::invokeMethod(&marker, [&] { reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return reached; }, kDeadline);
}

// Closes the box on screen; returns the one that comes up in its place, if any.
QMessageBox* dismiss(MessageBoxFailures& failures)
{
    failures.shownBox()->close();
    EXPECT_TRUE(settled());
    return failures.shownBox();
}

TEST(FailureBox, FailuresAreShownOneAfterAnother)
{
    MessageBoxFailures failures;
    failures.report("first");
    failures.report("second");
    QMessageBox* box = boxShown(failures);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "first");
    box = dismiss(failures);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "second");
    EXPECT_EQ(dismiss(failures), nullptr);
}

TEST(FailureBox, TheSameFailureAgainCountsUpInsteadOfQueueingABox)
{
    MessageBoxFailures failures;
    failures.report("first");
    ASSERT_NE(boxShown(failures), nullptr);
    // The shown failure again, a new one, then both again while waiting.
    for (const char* text : {"first", "first", "second", "second", "first", "second"})
        failures.report(text);
    EXPECT_EQ(failures.shownBox()->text(), "first\n\n(Ez a hiba 4 alkalommal fordult elő.)");

    QMessageBox* next = dismiss(failures);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "second\n\n(Ez a hiba 3 alkalommal fordult elő.)");
    EXPECT_EQ(dismiss(failures), nullptr);
}

TEST(FailureBox, DifferentFailuresWaitingAreBounded)
{
    MessageBoxFailures failures;
    const int reported = MessageBoxFailures::kMostWaiting + 50;
    for (int n = 0; n < reported; ++n)
        failures.report("failure " + std::to_string(n));
    int shown = 0;
    for (QMessageBox* box = boxShown(failures); box && shown <= reported; box = dismiss(failures)) {
        EXPECT_EQ(box->text(), QString("failure %1").arg(shown));
        ++shown;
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
        QMessageBox* box = boxShown(shell.failures());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &shell.gameWindow());
        EXPECT_EQ(visibleBoxes(), 1);

        shell.session().game().FormKeyPress(U'q');
        ASSERT_TRUE(shell.closed());
        ASSERT_TRUE(settled());
        EXPECT_EQ(shell.failures().shownBox(), nullptr);
        EXPECT_EQ(visibleBoxes(), 0);
        // Nothing more comes up after the end, not even a failure reported then.
        shell.failures().report("late");
        ASSERT_TRUE(settled());
        EXPECT_EQ(visibleBoxes(), 0);
    }
    {
        // A shell torn down without q takes its box with it.
        QtShell shell;
        shell.start();
        shell.failures().report("shown");
        ASSERT_NE(boxShown(shell.failures()), nullptr);
        ASSERT_EQ(visibleBoxes(), 1);
    }
    ASSERT_TRUE(settled());
    EXPECT_EQ(visibleBoxes(), 0);
}

} // namespace
} // namespace zardavi
