// The game window on the desktop: its place and size, which typed input
// reaches the game, activation at the first showing, and the close paths.
#include "app/GameWindow.h"
#include "app/NoticeRooms.h"
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "shell/Activation.h"
#include "shell/ExtraKeys.h"
#include "shell/SettingsFile.h"
#include "tests/bed/FixedCounter.h"
#include "tests/bed/VirtualClock.h"
#include "tests/widgets/Keyboard.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace zardavi {
namespace {

// The window with the shell's key handling and activation rules behind it,
// as the game session has them, and what reaches the game recorded.
class GameWindowTest : public testing::Test {
protected:
    Scene scene;
    PictureSet pictures;
    int activations = 0;
    Activation activation{[this] { ++activations; }};
    std::u32string typed;
    int closeRequests = 0;
    int newGames = 0;
    VirtualClock clock;
    FixedCounter counter;
    PausableTime time{clock, counter};
    int muteToggles = 0;
    ExtraKeys keys{time, {
                             .typeCharacter = [this](char32_t c) { typed.push_back(c); },
                             .togglePause = [this] { togglePause(); },
                             .newGame = [this] { ++newGames; },
                             .toggleFullScreen = [this] { window.fullScreen().toggle(); },
                             .leaveFullScreen = [this] { window.fullScreen().leave(); },
                             .toggleMute = [this] { ++muteToggles; },
                             .watchFastest = [] {},
                         }};
    // What the window tells the game.
    struct Events final : GameEvents {
        GameWindowTest& test;
        explicit Events(GameWindowTest& t) : test(t) {}
        void windowShown(bool minimised) override { test.activation.firstShown(minimised); }
        void windowRestored() override { test.activation.restored(); }
        void keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text) override
        {
            test.keys.press(key, autoRepeat, text);
        }
        void typed(std::u32string_view text) override { test.keys.type(text); }
        void infoWindowClosed() override { test.activation.infoWindowClosed(); }
        void closeRequested() override { ++test.closeRequests; }
    } events{*this};
    GameWindow window{scene, pictures, events};

    void togglePause()
    {
        if (time.paused())
            time.resume();
        else
            time.pause();
        window.showPaused(time.paused());
    }


    void press(Qt::Key key, const QString& text, bool autoRepeat = false,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST_F(GameWindowTest, IsABorderlessWindowOfTheGameSizeAtTheCorner)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), "Zardavi");
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(GameWindowTest, TheFirstShowingActivatesOnceBeforeAnyPaint)
{
    struct Paints : QObject {
        int count = 0;
        int activationsAtFirst = -1;
        const int* activations = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && count++ == 0)
                activationsAtFirst = *activations;
            return false;
        }
    } paints;
    paints.activations = &activations;
    window.view().installEventFilter(&paints);

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 10000)) << "the scene was never painted";
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(paints.activationsAtFirst, 1);

    // Shown again and given the keyboard: painted again, not activated.
    window.hide();
    const int painted = paints.count;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > painted; }, 10000)) << "the scene was not painted again";
    ASSERT_TRUE(waitForKeyboard(window));
    EXPECT_EQ(activations, 1);
}

TEST_F(GameWindowTest, FocusComingBackFromAnotherWindowDoesNotActivate)
{
    window.show();
    ASSERT_TRUE(waitForKeyboard(window));
    ASSERT_EQ(activations, 1);
    // Another window takes the keyboard and gives it back, through the
    // window system as a switch to another application and back would.
    QWidget other;
    other.setGeometry(100, 100, 200, 100);
    other.show();
    for (int round = 0; round < 2; ++round) {
        other.activateWindow();
        ASSERT_TRUE(waitForKeyboard(other));
        window.activateWindow();
        ASSERT_TRUE(waitForKeyboard(window));
        ASSERT_TRUE(window.isActiveWindow());
    }
    QTest::qWait(10);
    EXPECT_EQ(activations, 1);
}

TEST_F(GameWindowTest, AStartMinimisedActivatesOnlyWhenFirstRestored)
{
    window.showMinimized();
    QTest::qWait(20);
    EXPECT_EQ(activations, 0);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(activations, 1);
    window.showMinimized();
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(activations, 1);
}

TEST_F(GameWindowTest, OnlyTypedCharactersReachTheGameAsTyped)
{
    struct Press {
        Qt::Key key;
        QString text;
        bool autoRepeat;
    };
    const Press presses[] = {
        {Qt::Key_D, "d", false},         {Qt::Key_D, "d", true},         {Qt::Key_A, "A", false},
        {Qt::Key_Tab, "\t", false},      {Qt::Key_Return, "\r", false}, {Qt::Key_Escape, "\x1b", false},
        {Qt::Key_Backspace, "\b", false}, {Qt::Key_Shift, "", false},    {Qt::Key_unknown, u8"ő", false},
    };
    for (const Press& p : presses)
        press(p.key, p.text, p.autoRepeat);
    EXPECT_EQ(typed, U"ddAő");
}

// The arrows and Space reach the game as the keys they stand for, repeats
// included, and never as characters of their own: a space types no blank.
TEST_F(GameWindowTest, ArrowsAndSpaceReachTheGameAsTheKeysTheyStandFor)
{
    struct Press {
        Qt::Key key;
        QString text;
        bool autoRepeat;
        const char32_t* typed;
    };
    const Press presses[] = {
        {Qt::Key_Left, "", false, U"a"},  {Qt::Key_Left, "", true, U"a"}, {Qt::Key_Right, "", false, U"d"},
        {Qt::Key_Up, "", false, U"w"},    {Qt::Key_Down, "", true, U"s"}, {Qt::Key_Space, " ", false, U"f"},
        {Qt::Key_Space, " ", true, U"f"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QKeySequence(p.key).toString().toStdString());
        typed.clear();
        press(p.key, p.text, p.autoRepeat);
        EXPECT_EQ(typed, p.typed);
    }
}

// p pauses and resumes, once per press; while paused the window shows it,
// and nothing but q reaches the game.
TEST_F(GameWindowTest, PPausesOncePerPressAndOnlyQGetsThroughMeanwhile)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    press(Qt::Key_P, "p");
    EXPECT_TRUE(keys.paused());
    EXPECT_TRUE(window.showsPaused());
    press(Qt::Key_P, "p", true);
    EXPECT_TRUE(keys.paused()) << "a held p toggled again";
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space})
        press(key, key == Qt::Key_Space ? " " : "");
    for (const char* text : {"w", "a", "s", "d", "f", "i", "q"})
        press(Qt::Key(Qt::Key_A + (text[0] - 'a')), text);
    EXPECT_EQ(typed, U"q");
    // Caps Lock on: P pauses all the same.
    press(Qt::Key_P, "P");
    EXPECT_FALSE(keys.paused());
    EXPECT_FALSE(window.showsPaused());
    press(Qt::Key_D, "d");
    EXPECT_EQ(typed, U"qd");
}

TEST_F(GameWindowTest, F2StartsANewGameOncePerPressAndTypesNothing)
{
    press(Qt::Key_F2, "");
    // A held key: its repeats start no further game.
    press(Qt::Key_F2, "", true);
    press(Qt::Key_F2, "", true);
    EXPECT_EQ(newGames, 1);
    press(Qt::Key_F2, "");
    EXPECT_EQ(newGames, 2);
    EXPECT_EQ(typed, U"");
}

TEST_F(GameWindowTest, MSwitchesTheSoundOncePerPressAndTypesNothing)
{
    press(Qt::Key_M, "m");
    press(Qt::Key_M, "m", true);
    EXPECT_EQ(muteToggles, 1);
    press(Qt::Key_M, "M", false, Qt::ShiftModifier);
    EXPECT_EQ(muteToggles, 2);
    // Ctrl+M is Return to the terminal-minded, not m.
    press(Qt::Key_M, "\r", false, Qt::ControlModifier);
    EXPECT_EQ(muteToggles, 2);
    // A paused game can be muted too (and Ctrl+P pauses nothing).
    press(Qt::Key_P, "\x10", false, Qt::ControlModifier);
    EXPECT_FALSE(keys.paused());
    press(Qt::Key_P, "p");
    press(Qt::Key_M, "m");
    EXPECT_EQ(muteToggles, 3);
    EXPECT_TRUE(keys.paused());
    EXPECT_EQ(typed, U"");
}

TEST_F(GameWindowTest, InputMethodCommitsReachTheGameAsCharacters)
{
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("wű"));
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_EQ(typed, U"wű");
}

// Full screen switches while paused, and stays paused; F2 acts too.
TEST_F(GameWindowTest, F11EscapeAndF2ActWhilePaused)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    press(Qt::Key_P, "p");
    press(Qt::Key_F11, "");
    EXPECT_TRUE(window.fullScreen().active());
    press(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(window.fullScreen().active());
    EXPECT_TRUE(keys.paused());
    press(Qt::Key_F2, "");
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(typed, U"");
}

// F11 switches full screen and Escape leaves it, neither reaching the game;
// characters typed in full screen still do, and no switch activates.
TEST_F(GameWindowTest, F11AndEscapeSwitchFullScreenWithoutReachingTheGame)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    const QRect windowed(0, 0, 1024, 768);
    struct Step {
        Qt::Key key;
        QString text;
        bool autoRepeat;
        bool fullScreenAfter;
    };
    const Step steps[] = {
        {Qt::Key_Escape, "\x1b", false, false}, // in a window Escape does nothing
        {Qt::Key_F11, "", false, true},
        {Qt::Key_F11, "", true, true},           // held down: one switch only
        {Qt::Key_D, "d", false, true},
        {Qt::Key_Escape, "\x1b", false, false},
        {Qt::Key_F11, "", false, true},
        {Qt::Key_A, "a", true, true},
        {Qt::Key_F11, "", false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        press(step.key, step.text, step.autoRepeat);
        EXPECT_EQ(window.fullScreen().active(), step.fullScreenAfter);
        // Qt's own state, which a window manager is told, on the widget and on its window.
        EXPECT_EQ(window.isFullScreen(), step.fullScreenAfter);
        EXPECT_EQ(window.windowHandle()->windowStates().testFlag(Qt::WindowFullScreen), step.fullScreenAfter);
        EXPECT_EQ(window.geometry(), step.fullScreenAfter ? screen : windowed);
        // The scene is fitted into the window, whatever its size.
        EXPECT_EQ(window.view().geometry(), window.rect());
    }
    EXPECT_EQ(typed, U"da");
    EXPECT_EQ(activations, 1);
}

// The setup gives the window its size while it may be in full screen: the
// size is kept for the way back. A window whose size is fixed has the limit
// lifted in full screen and given back after.
TEST_F(GameWindowTest, FullScreenKeepsTheWindowedSizeAndItsLimits)
{
    window.setFixedSize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.fullScreen().enter();
    EXPECT_EQ(window.geometry(), window.screen()->geometry());
    window.fullScreen().setWindowedSize(QSize(1024, 768));
    EXPECT_EQ(window.geometry(), window.screen()->geometry());
    window.fullScreen().leave();
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(window.minimumSize(), QSize(1024, 768));
    EXPECT_EQ(window.maximumSize(), QSize(1024, 768));
}

TEST_F(GameWindowTest, TheDesktopsCloseActsAsQ)
{
    window.show();
    window.close();
    EXPECT_EQ(closeRequests, 1);
}

TEST(QtShellTest, StartShowsTheGameSetUpAndInfoClosingRunsTheSetupAgain)
{
    QtShell shell;
    TForm1& game = shell.session().game();
    EXPECT_EQ(game.state.MissilesLeft, 0);
    shell.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.gameWindow()));
    // The player's plane, from the pictures decoded once the window is shown.
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), QList<QSize>{QSize(72, 72)});
    EXPECT_EQ(game.state.MissilesLeft, 10);
    EXPECT_EQ(game.Label5.text(), "RAKÉTA BETÖLTVE");

    game.FormKeyPress(U'f');
    EXPECT_EQ(game.state.MissilesLeft, 9);
    shell.infoWindowClosed();
    EXPECT_EQ(game.state.MissilesLeft, 10);
    EXPECT_TRUE(game.Timer1.enabled());
}

// m in the running program: the sound off and on, said on screen for a
// moment, and the choice kept for the next start.
TEST(QtShellTest, MSwitchesTheSoundShowsItAndRemembersIt)
{
    QTemporaryDir config;
    const QString setting = config.filePath(QStringLiteral("zardavi/zardavi.conf"));
    const auto loadMuted = [](const QString& path) { return loadSettingsFile(path.toStdString()).settings.muted; };
    // Started muted, and never shown: no sound server is asked.
    QtShell shell({true, setting});
    auto pressM = [&] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        QCoreApplication::sendEvent(&shell.gameWindow(), &event);
    };
    pressM();
    EXPECT_FALSE(shell.sound().muted());
    EXPECT_EQ(shell.notice().text(), QString::fromUtf8("Hang: be"));
    EXPECT_FALSE(shell.notice().isHidden());
    EXPECT_FALSE(loadMuted(setting));
    EXPECT_TRUE(QFile::exists(setting));
    pressM();
    EXPECT_TRUE(shell.sound().muted());
    EXPECT_EQ(shell.notice().text(), QString::fromUtf8("Hang: ki"));
    EXPECT_TRUE(loadMuted(setting));
    // In the top bar, in the room between the hits and the lives, and gone
    // after a moment.
    EXPECT_TRUE(kMomentRoom.room.contains(shell.notice().inScene()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.notice().isHidden(); }, 30 * Notice::kShownMillis));
}

// Switching to full screen and back is no activation: the game runs on as it
// was. Closing the information window in full screen sets the game up
// without leaving full screen.
TEST(QtShellTest, FullScreenRunsTheGameOnWithoutASetup)
{
    QtShell shell;
    TForm1& game = shell.session().game();
    shell.start(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.gameWindow()));
    EXPECT_TRUE(shell.gameWindow().fullScreen().active());
    EXPECT_EQ(game.state.MissilesLeft, 10);

    game.FormKeyPress(U'f');
    const QRect screen = shell.gameWindow().screen()->geometry();
    for (const QRect& after : {QRect(0, 0, 1024, 768), screen}) {
        QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QCoreApplication::sendEvent(&shell.gameWindow(), &f11);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shell.gameWindow().geometry() == after; }, 10000));
    }
    EXPECT_EQ(game.state.MissilesLeft, 9);
    EXPECT_TRUE(game.Timer1.enabled());

    shell.infoWindowClosed();
    EXPECT_EQ(game.state.MissilesLeft, 10);
    EXPECT_TRUE(shell.gameWindow().fullScreen().active());
    EXPECT_EQ(shell.gameWindow().geometry(), shell.gameWindow().screen()->geometry());
}

TEST(QtShellTest, TheEnemyDescendsInRealTime)
{
    QtShell shell;
    shell.start();
    const int top = shell.session().game().Image3.top();
    // The first tick comes 100 ms after creation, then one every 10 to 50 ms:
    // some 400 ms for six, given all the time a busy machine may need.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.session().game().Image3.top() - top >= 6; }, 10000));
}

// A replay watched looks like the game it shows: the window without a
// frame, at the same place and size.
TEST(WatchWindowTest, IsPlacedAndFramedAsTheGameWindow)
{
    QtShell shell;
    shell.start();
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    WatchWindow watch(Replay{}, QStringLiteral("none.zardavi-replay"), [] {});
    watch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&watch));
    EXPECT_EQ(watch.windowFlags(), shell.gameWindow().windowFlags());
    EXPECT_EQ(watch.frameGeometry(), shell.gameWindow().frameGeometry());
}

} // namespace
} // namespace zardavi
