// v's replay over the running game: the keys go to the window that has the
// keyboard, and the quit key quits the game from either window (on the
// replay's it once only closed the replay, and the game played on).
#include "app/QtShell.h"
#include "records/KeptGames.h"
#include "records/ReplayFile.h"
#include "records/Results.h"
#include "tests/bed/ReplayBed.h"
#include "tests/widgets/Keyboard.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace zardavi {
namespace {

// A kept fastest victory, as far as v is concerned: the results naming a
// replay of a short game the bed played.
void keepAVictory(const std::string& folder)
{
    ReplayBed bed(4242);
    bed.advance(500);
    bed.type("ddf");
    bed.advance(3000);
    bed.type(U'q');
    const Replay replay{{"1.0.0", "2027-01-02T18:00:00Z"}, bed.records().back().record};
    std::filesystem::create_directories(folder + "/replays");
    std::ofstream(folder + "/replays/v.zardavi-replay") << writeReplay(replay);
    Results results;
    count(results, GameOutcome::Victory, {3'000'000, 3, 1, "2027-01-02T18:00:00Z", "v.zardavi-replay"});
    std::ofstream(folder + "/results") << writeResults(results);
}

class ShellWatchTest : public testing::Test {
protected:
    QTemporaryDir data;
    std::string folder = (data.path() + "/zardavi").toStdString();
    std::unique_ptr<QtShell> shell;

    void SetUp() override
    {
        keepAVictory(folder);
        shell = std::make_unique<QtShell>(SoundSetup{}, Settings(), QString::fromStdString(folder));
        shell->start();
        ASSERT_TRUE(waitForKeyboard(shell->gameWindow()));
        QTest::keyClick(QGuiApplication::focusWindow(), 'v');
        ASSERT_NE(shell->watchWindow(), nullptr);
        ASSERT_TRUE(waitForKeyboard(*shell->watchWindow()));
        ASSERT_TRUE(shell->session().paused());
    }

    // What the data folder counts now.
    Results kept() const { return KeptGames(folder, 100, [](const std::string&) {}).results(); }
};

TEST_F(ShellWatchTest, QOnTheReplayQuitsTheGame)
{
    // p is the replay's own: it pauses the replay, not the game.
    QTest::keyClick(QGuiApplication::focusWindow(), 'p');
    EXPECT_TRUE(shell->watchWindow()->paused());
    QTest::keyClick(QGuiApplication::focusWindow(), 'q');
    EXPECT_TRUE(shell->closed());
    EXPECT_EQ(kept().games, 2) << "the game quit is counted";
    EXPECT_EQ(kept().unfinished, 1);
}

TEST_F(ShellWatchTest, QOnTheGameWindowQuitsTheGameWithTheReplayOpen)
{
    shell->gameWindow().activateWindow();
    ASSERT_TRUE(waitForKeyboard(shell->gameWindow()));
    // A key of the game's goes to the game, paused: d moves nothing, p lifts
    // the pause; the replay plays on unpaused.
    QTest::keyClick(QGuiApplication::focusWindow(), 'p');
    EXPECT_FALSE(shell->session().paused());
    EXPECT_FALSE(shell->watchWindow()->paused());
    QTest::keyClick(QGuiApplication::focusWindow(), 'q');
    EXPECT_TRUE(shell->closed());
    EXPECT_EQ(kept().games, 2);
}

TEST_F(ShellWatchTest, EscapeEndsOnlyTheReplay)
{
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell->watchWindow() == nullptr; }, 10000));
    EXPECT_FALSE(shell->closed());
    EXPECT_TRUE(waitForKeyboard(shell->gameWindow()));
    EXPECT_TRUE(shell->session().paused()) << "back to the game as it was left";
}

// The quit key is the player's: one who moved it to x quits with x there,
// and q, no quit key of theirs, only ends the replay.
TEST(ShellWatchKeys, ThePlayersQuitKeyQuitsFromTheReplay)
{
    QTemporaryDir data;
    const std::string folder = (data.path() + "/zardavi").toStdString();
    keepAVictory(folder);
    Settings settings;
    settings.keysOf(KeyAction::Quit) = {"X"};
    QtShell shell(SoundSetup{}, settings, QString::fromStdString(folder));
    shell.start();
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    for (const char key : {'q', 'x'}) {
        QTest::keyClick(QGuiApplication::focusWindow(), 'v');
        ASSERT_NE(shell.watchWindow(), nullptr);
        ASSERT_TRUE(waitForKeyboard(*shell.watchWindow()));
        QTest::keyClick(QGuiApplication::focusWindow(), key);
        if (key == 'q') {
            EXPECT_FALSE(shell.closed());
            ASSERT_TRUE(QTest::qWaitFor([&] { return shell.watchWindow() == nullptr; }, 10000));
            ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        }
    }
    EXPECT_TRUE(shell.closed());
}

} // namespace
} // namespace zardavi
