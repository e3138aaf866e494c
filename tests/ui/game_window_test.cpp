// The game window on the desktop: its place and size, which typed input
// reaches the game, activation at the first showing, and the close paths.
#include "app/Activation.h"
#include "app/GameWindow.h"
#include "app/QtShell.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace zardavi {
namespace {

// Drives GameWindow and QtShell through Qt events and checks what comes out. The fixture gives the
// window callbacks that count or collect, so a test shows the window or sends it events, then
// reads activations, typed, closeRequests or newGames. The last two tests build a whole QtShell
// instead and read the state of its form. Where Qt answers later, the tests let the event loop run
// before they look.
class GameWindowTest : public testing::Test {
protected:
    Scene scene;
    PictureSet pictures;
    int activations = 0;
    Activation activation{[this] { ++activations; }};
    std::u32string typed;
    int closeRequests = 0;
    int newGames = 0;
    // Declared after the scene, pictures and activation because it is built from them; members are
    // destroyed in reverse order, so the window goes first.
    GameWindow window{scene, pictures, activation,
                      {[this](char32_t c) { typed.push_back(c); }, [this] { ++closeRequests; }, [this] { ++newGames; },
                       {}}};

    void press(Qt::Key key, const QString& text, bool autoRepeat = false)
    {
        // sendEvent delivers the event before it returns, so a test can read the results right
        // after press, and the window needs no focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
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
    struct FirstPaint : QObject {
        // -1 means no paint seen yet, so only the first paint records the count; a 0 would mean
        // that painting came before activation.
        int activationsAtFirstPaint = -1;
        const int* activations;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && activationsAtFirstPaint < 0)
                activationsAtFirstPaint = *activations;
            return false;
        }
    } spy;
    // Set before the filter is installed, since the filter reads through this pointer at the first
    // paint.
    spy.activations = &activations;
    window.view().installEventFilter(&spy);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(spy.activationsAtFirstPaint, 1);

    window.hide();
    window.show();
    window.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
}

TEST_F(GameWindowTest, FocusComingBackFromAnotherApplicationDoesNotActivate)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Sent by hand, so no second application is needed; the count must stay at the 1 that show()
    // brought.
    for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::FocusOut, QEvent::WindowActivate, QEvent::FocusIn,
                              QEvent::ActivationChange}) {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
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
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    window.showMinimized();
    window.showNormal();
    QTest::qWait(20);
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
        {Qt::Key_D, "d", false},         {Qt::Key_D, "d", true},      {Qt::Key_A, "A", false},
        {Qt::Key_Tab, "\t", false},      {Qt::Key_Return, "\r", false}, {Qt::Key_Escape, "\x1b", false},
        {Qt::Key_Backspace, "\b", false}, {Qt::Key_Left, "", false},   {Qt::Key_Shift, "", false},
        {Qt::Key_unknown, u8"ő", false}, {Qt::Key_Space, " ", false},
    };
    for (const Press& p : presses)
        press(p.key, p.text, p.autoRepeat);
    // The held d counts twice. Tab, Return, Escape and Backspace carry control characters and are
    // dropped, while Left and Shift have no text. The ő arrives by its text although its key is
    // unknown.
    EXPECT_EQ(typed, U"ddAő ");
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

TEST_F(GameWindowTest, InputMethodCommitsReachTheGameAsCharacters)
{
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("wű"));
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_EQ(typed, U"wű");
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
    TForm1& game = shell.form1();
    EXPECT_EQ(game.state.MissilesLeft, 0);
    shell.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.gameWindow()));
    EXPECT_EQ(game.state.MissilesLeft, 10);
    EXPECT_EQ(game.Label5.text(), "RAKÉTA BETÖLTVE");

    game.FormKeyPress(U'f');
    EXPECT_EQ(game.state.MissilesLeft, 9);
    // The f took the count from 10 to 9; running the setup again brings it back to 10.
    shell.infoWindowClosed();
    EXPECT_EQ(game.state.MissilesLeft, 10);
    EXPECT_TRUE(game.Timer1.enabled());
}

TEST(QtShellTest, TheEnemyDescendsInRealTime)
{
    QtShell shell;
    shell.start();
    const int top = shell.form1().Image3.top();
    // Even at 50 ms a tick, 400 ms has room for the tick at 100 ms and about six more, so a
    // descent of 6 leaves a little slack.
    QTest::qWait(400);
    // The first tick comes 100 ms after creation, then one every 10 to 50 ms.
    EXPECT_GE(shell.form1().Image3.top() - top, 6);
}

} // namespace
} // namespace zardavi
