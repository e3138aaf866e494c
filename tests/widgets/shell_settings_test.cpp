// The player's settings in the running program: a key of their own steers
// through the game window, a slowed game's clock runs at its share of the
// steady clock's, and the pause when the game loses the keyboard.
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "info/MoreKeys.h"
#include "shell/PausableTime.h"
#include "tests/widgets/Keyboard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zardavi {
namespace {

Settings chosen(const std::function<void(Settings&)>& choose)
{
    Settings settings;
    choose(settings);
    return settings;
}

class ShellSettingsTest : public testing::Test {
protected:
    void start(QtShell& shell)
    {
        shell.start();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    }
};

TEST_F(ShellSettingsTest, AKeyOfThePlayersOwnSteersAndTheOneItReplacedDoesNot)
{
    QtShell shell({}, chosen([](Settings& s) { s.keysOf(KeyAction::Left) = {"J", "Left"}; }));
    ASSERT_NO_FATAL_FAILURE(start(shell));
    TForm1& game = shell.session().game();
    const int left = game.Image2.left();
    QTest::keyClick(&shell.gameWindow(), Qt::Key_J);
    EXPECT_EQ(game.Image2.left(), left - 5);
    QTest::keyClick(&shell.gameWindow(), Qt::Key_A);
    EXPECT_EQ(game.Image2.left(), left - 5);
    QTest::keyClick(&shell.gameWindow(), Qt::Key_Left);
    EXPECT_EQ(game.Image2.left(), left - 10);
    // And the information window says so.
    EXPECT_TRUE(shell.form3().moreKeys()->text().replace(QChar(0xA0), u' ').endsWith(
        QString::fromUtf8("Saját billentyűk:\nBalra : j, bal nyíl")));
}

// Read at one moment, the game's time and the steady clock: no race with
// the machine's pace, only with the microseconds between the two readings.
TEST_F(ShellSettingsTest, AtHalfSpeedTheGamesTimeRunsAtHalfThePace)
{
    QtShell shell({}, chosen([](Settings& s) { s.speed = 50; }));
    ASSERT_NO_FATAL_FAILURE(start(shell));
    const SteadyClock steady;
    const Clock& game = shell.session().time().clock();
    const Micros steady0 = steady.now(), game0 = game.now();
    QTest::qWait(200);
    const Micros steadyPassed = steady.now() - steady0, gamePassed = game.now() - game0;
    EXPECT_NEAR(gamePassed, steadyPassed / 2, 1000) << steadyPassed;
    // The enemy's timer still runs, woken on the steady clock at the
    // slowed wake-ups.
    const int top = shell.session().game().Image3.top();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.session().game().Image3.top() > top; }, 30000));
}

TEST_F(ShellSettingsTest, LosingTheKeyboardPausesOnlyWhenChosenAndPResumes)
{
    for (const bool wanted : {false, true}) {
        QtShell shell({}, chosen([wanted](Settings& s) { s.pauseWhenInactive = wanted; }));
        ASSERT_NO_FATAL_FAILURE(start(shell));
        shell.pauseWhenAway().applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(shell.session().paused(), wanted);
        shell.pauseWhenAway().applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(shell.session().paused(), wanted) << "back at the game, it stays paused until p";
        QTest::keyClick(&shell.gameWindow(), Qt::Key_P);
        EXPECT_EQ(shell.session().paused(), !wanted);
    }
}

// Held keys with steady steering: a step with the press, more on the beat,
// two keys a diagonal, and with both let go nothing more, not even a wake-up.
TEST_F(ShellSettingsTest, SteadySteeringStepsAtOnceDiagonallyAndStopsAtTheRelease)
{
    QtShell shell({}, chosen([](Settings& s) {
        s.steering = Steering::Steady;
        s.keysOf(KeyAction::Left) = {"J"};
    }));
    ASSERT_NO_FATAL_FAILURE(start(shell));
    TForm1& game = shell.session().game();
    const int x = game.Image2.left(), y = game.Image2.top();
    QTest::keyPress(&shell.gameWindow(), Qt::Key_J);
    EXPECT_EQ(game.Image2.left(), x - 5);
    QTest::keyPress(&shell.gameWindow(), Qt::Key_W);
    EXPECT_EQ(game.Image2.top(), y - 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Image2.top() <= y - 20; }, 30000));
    QTest::keyRelease(&shell.gameWindow(), Qt::Key_J);
    QTest::keyRelease(&shell.gameWindow(), Qt::Key_W);
    // Both on one beat: a diagonal, to the step.
    EXPECT_EQ(x - game.Image2.left(), y - game.Image2.top());
    EXPECT_FALSE(shell.steadySteering().steering().nextDue());
    const int stoppedAt = game.Image2.left();
    QTest::qWait(3 * SteadySteering::kBeat / 1000);
    EXPECT_EQ(game.Image2.left(), stoppedAt);
}

// With the desktop's repeat (the default), a key passes as it always did:
// a press is one step and its release nothing.
TEST_F(ShellSettingsTest, TheDesktopsRepeatIsTheDefault)
{
    QtShell shell;
    ASSERT_NO_FATAL_FAILURE(start(shell));
    TForm1& game = shell.session().game();
    const int x = game.Image2.left();
    QTest::keyPress(&shell.gameWindow(), Qt::Key_A);
    QTest::qWait(3 * SteadySteering::kBeat / 1000);
    QTest::keyRelease(&shell.gameWindow(), Qt::Key_A);
    EXPECT_EQ(game.Image2.left(), x - 5);
}

// Only the end of a slowed game says its speed, and only until a game runs.
TEST(SpeedNoteTest, AnEndingAtASlowerSpeedSaysItUntilTheNextGameRuns)
{
    QtShell shell;
    const struct {
        GameOutcome outcome;
        int percent;
        bool shown;
    } cases[] = {
        {GameOutcome::Victory, 50, true},    {GameOutcome::ShotDown, 75, true}, {GameOutcome::CityTaken, 50, true},
        {GameOutcome::Victory, 100, false}, {GameOutcome::Quit, 50, false},    {GameOutcome::Abandoned, 50, false},
    };
    for (const auto& c : cases) {
        SpeedNote note(shell.gameWindow().view());
        GameRecord record;
        record.outcome = c.outcome;
        note.gameRecorded(record, c.percent);
        EXPECT_EQ(!note.isHidden(), c.shown) << int(c.outcome) << " at " << c.percent;
        if (c.shown) {
            EXPECT_EQ(note.text(), QString::fromUtf8("Sebesség: %1 %").arg(c.percent));
        }
        note.gameRuns(false);
        EXPECT_EQ(!note.isHidden(), c.shown);
        note.gameRuns(true);
        EXPECT_TRUE(note.isHidden());
    }
}

} // namespace
} // namespace zardavi
