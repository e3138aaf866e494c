// The information window in the running program: i brings it up over the
// game, which runs on behind it, and every way back runs the game setup.
#include "app/QtShell.h"
#include "game/Messages.h"
#include "game/Unit1.h"
#include "tests/widgets/Keyboard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace zardavi {
namespace {

class ShellInfoTest : public testing::Test {
protected:
    QtShell shell;
    TForm1& game = shell.session().game();
    TForm3& info = shell.form3();

    void SetUp() override
    {
        shell.start();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    }

    void type(QChar c)
    {
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    }

    void showInfo()
    {
        type(u'i');
        ASSERT_TRUE(waitForKeyboard(info));
    }
};

TEST_F(ShellInfoTest, IShowsTheWindowActiveInFrontOfTheRunningGame)
{
    EXPECT_TRUE(info.isHidden());
    type(u'f');
    ASSERT_EQ(game.ProgressBar1.position(), 0);
    showInfo();
    EXPECT_EQ(info.geometry(), shell.gameWindow().screen()->availableGeometry());
    EXPECT_EQ(QApplication::activeWindow(), &info);
    EXPECT_EQ(QApplication::focusWidget(), info.Button1);

    // The timers tick on behind it: the enemy keeps descending and the
    // reload steps the gauge up. The pilot's keys, i included, stay with the
    // information window.
    const int top = game.Image3.top();
    for (QChar c : QStringLiteral("ddwfiq"))
        type(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Image3.top() > top && game.ProgressBar1.position() > 0; }, 30000))
        << "enemy at " << game.Image3.top() << ", gauge at " << game.ProgressBar1.position();
    EXPECT_EQ(game.Image2.left(), 480);
    EXPECT_EQ(game.Image2.top(), 592);
    EXPECT_EQ(game.state.MissilesLeft, 9);
    EXPECT_FALSE(shell.closed());
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &info);
}

TEST_F(ShellInfoTest, EveryWayBackRunsTheSetupMidGame)
{
    const std::pair<const char*, std::function<void(TForm3&)>> ways[] = {
        {"Return", [](TForm3&) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); }},
        {"Space", [](TForm3&) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Space); }},
        {"button click", [](TForm3& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
        {"the window system's close", [](TForm3& f) { f.windowHandle()->close(); }},
    };
    for (const auto& [name, goBack] : ways) {
        SCOPED_TRACE(name);
        // Let the enemy come down a little, so that the setup visibly puts
        // it back at the top.
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.Image3.top() > -60; }, 10000));
        type(u'd');
        const int planeLeft = game.Image2.left();
        type(u'f');
        ASSERT_EQ(game.Label5.text(), "");
        ASSERT_EQ(game.state.MissilesLeft, 9);
        showInfo();

        // On a busy machine the pair may already have met the enemy, so the
        // flight is compared with what it was just before the return.
        const bool flying = game.Timer1.enabled();
        goBack(info);
        EXPECT_TRUE(info.isHidden());
        EXPECT_EQ(game.state.MissilesLeft, 10);
        EXPECT_EQ(game.state.Lives, 3);
        EXPECT_EQ(game.state.Hits, 0);
        EXPECT_EQ(game.Label5.text(), kMissileLoaded);
        EXPECT_EQ(game.ProgressBar1.position(), 100);
        // Back at the top (-72); the game runs on, so an enemy tick may
        // already have moved it a pixel or two.
        EXPECT_GE(game.Image3.top(), -72);
        EXPECT_LE(game.Image3.top(), -66);
        // The flight and reload go on, and the plane stays where it was.
        EXPECT_EQ(game.Timer1.enabled(), flying);
        EXPECT_TRUE(game.Timer2.enabled());
        EXPECT_TRUE(game.Timer3.enabled());
        EXPECT_EQ(game.Image2.left(), planeLeft);

        // The game window has the keys again.
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        type(u'd');
        EXPECT_EQ(game.Image2.left(), planeLeft + 5);
    }
}

TEST_F(ShellInfoTest, ReturningAfterAVictoryResetsTheTextsButTheGameStaysOver)
{
    game.state.Hits = 10;
    game.Timer3Timer();
    ASSERT_EQ(game.Label5.text(), kYouWon);
    ASSERT_FALSE(game.Timer3.enabled());

    showInfo();
    type(u' ');
    EXPECT_TRUE(info.isHidden());
    EXPECT_EQ(game.Label5.text(), kMissileLoaded);
    EXPECT_EQ(game.Label1.text(), "10");
    EXPECT_EQ(game.Label7.text(), "3");
    EXPECT_EQ(game.Label8.text(), kCitySaved);
    EXPECT_FALSE(game.Timer3.enabled());
    for (const Component* c : {static_cast<const Component*>(&game.Image2), static_cast<const Component*>(&game.Image3),
                               static_cast<const Component*>(&game.Label1),
                               static_cast<const Component*>(&game.ProgressBar1)})
        EXPECT_FALSE(c->visible()) << c->name();
    const int top = game.Image3.top();
    QTest::qWait(200);
    EXPECT_EQ(game.Image3.top(), top);
}

// F3, listed beside the memo, opens the settings over the information
// window too; they give the keyboard back to it.
TEST_F(ShellInfoTest, F3OpensTheSettingsOverItAndTheyGiveItBack)
{
    showInfo();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F3);
    ASSERT_TRUE(waitForKeyboard(shell.settingsWindow()));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitForKeyboard(info));
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), info.Button1);
    type(u' ');
    EXPECT_TRUE(waitForKeyboard(shell.gameWindow()));
}

TEST_F(ShellInfoTest, F2StartsANewGameFromTheGameWindowOnly)
{
    game.state.Hits = 10;
    game.Timer3Timer();
    ASSERT_EQ(game.Label5.text(), kYouWon);

    // The information window keeps its keys, and the shell ignores F2 while
    // that window is shown even should the game window hear of it.
    showInfo();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F2);
    shell.session().newGame();
    EXPECT_EQ(game.Label8.text(), kCitySaved);
    EXPECT_FALSE(game.Timer3.enabled());
    type(u' ');
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.gameWindow()));

    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F2);
    for (const Component* c : game.components())
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_EQ(game.Label5.text(), kMissileLoaded);
    EXPECT_EQ(game.Label8.text(), "");
    EXPECT_EQ(game.Label12.text(), "");
    EXPECT_EQ(game.Label4.text(), "0");
    EXPECT_TRUE(game.Timer3.enabled());
    EXPECT_EQ(game.Image3.top(), -72);
    EXPECT_FALSE(shell.gameWindow().view().drawnRect(game.Image1).isEmpty());

    // The enemy comes down again and the keys steer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.Image3.top() > -72; }, 5000));
    type(u'd');
    EXPECT_EQ(game.Image2.left(), 485);
}

} // namespace
} // namespace zardavi
