// The pad in the running program, on Qt's offscreen platform: it steers and
// launches as the keys do, Back brings up the information window and south
// takes it down again.
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "tests/widgets/Keyboard.h"
#include "tests/widgets/VirtualPad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zardavi {
namespace {

class ShellPadTest : public testing::Test {
protected:
    VirtualPad pad;
    QtShell shell;
    TForm1& game = shell.session().game();

    void SetUp() override
    {
        shell.start();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        // The pad's layer comes with the first frame.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.gamepad() != nullptr; }, kDeadline));
        shell.gamepad()->padAnnounced();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.gamepad()->padCount() == 1; }, kDeadline));
    }

    // Back brings up the information window, and Start there the settings
    // window, each with the keyboard.
    void openSettingsFromInfo()
    {
        click(SDL_CONTROLLER_BUTTON_BACK, [&] { return shell.form3().isVisible(); });
        ASSERT_TRUE(waitForKeyboard(shell.form3()));
        click(SDL_CONTROLLER_BUTTON_START, [&] { return shell.settingsWindow().isVisible(); });
        ASSERT_TRUE(waitForKeyboard(shell.settingsWindow()));
    }

    void click(SDL_GameControllerButton button, const std::function<bool()>& until)
    {
        // Held and released as a player would: each for longer than the game
        // takes to look at the pad.
        const long seen = shell.gamepad()->wakeUps();
        pad.press(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shell.gamepad()->wakeUps() > seen && until(); }, kDeadline))
            << "after button " << button;
        const long looks = shell.gamepad()->wakeUps();
        pad.release(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.gamepad()->wakeUps() > looks; }, kDeadline));
    }
};

TEST_F(ShellPadTest, SteersAndLaunchesAsTheKeysDo)
{
    const int left = game.Image2.left();
    const int top = game.Image2.top();
    click(SDL_CONTROLLER_BUTTON_DPAD_LEFT, [&] { return game.Image2.left() < left; });
    EXPECT_EQ(game.Image2.left(), left - 5);
    click(SDL_CONTROLLER_BUTTON_DPAD_UP, [&] { return game.Image2.top() < top; });
    EXPECT_EQ(game.Image2.top(), top - 5);
    // The gauge as the launch left it, read when the launch is first seen:
    // the reload steps it up 1.1 s later, and a busy machine may take longer
    // than that over the release.
    int levelAtLaunch = -1;
    click(SDL_CONTROLLER_BUTTON_A, [&] {
        if (levelAtLaunch < 0 && game.state.MissilesLeft == 9)
            levelAtLaunch = game.state.LoadLevel;
        return levelAtLaunch >= 0;
    });
    EXPECT_EQ(levelAtLaunch, 0);
}

TEST_F(ShellPadTest, StartPausesAndResumesAsPDoes)
{
    click(SDL_CONTROLLER_BUTTON_START, [&] { return shell.session().paused(); });
    // Paused, the pad's steering and launching are dropped as the keys' are.
    const int left = game.Image2.left();
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A})
        click(button, [] { return true; });
    EXPECT_EQ(game.Image2.left(), left);
    EXPECT_EQ(game.state.MissilesLeft, 10);
    click(SDL_CONTROLLER_BUTTON_START, [&] { return !shell.session().paused(); });
}

TEST_F(ShellPadTest, BackShowsTheInformationWindowAndSouthClosesIt)
{
    TForm3& info = shell.form3();
    click(SDL_CONTROLLER_BUTTON_BACK, [&] { return info.isVisible(); });
    ASSERT_TRUE(waitForKeyboard(info));
    // South there closes the window; it launches nothing.
    click(SDL_CONTROLLER_BUTTON_A, [&] { return info.isHidden(); });
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    EXPECT_EQ(game.state.MissilesLeft, 10);
    // Back in the game, south launches again.
    click(SDL_CONTROLLER_BUTTON_A, [&] { return game.state.MissilesLeft == 9; });
}

// From the information window, Start opens the settings window, which the
// pad alone moves through, presses in, and leaves.
TEST_F(ShellPadTest, StartInTheInformationWindowOpensTheSettingsWhichThePadWorks)
{
    SettingsWindow& settings = shell.settingsWindow();
    ASSERT_NO_FATAL_FAILURE(openSettingsFromInfo());
    EXPECT_TRUE(settings.keysButton(KeyAction::Forward)->hasFocus());
    click(SDL_CONTROLLER_BUTTON_DPAD_DOWN, [&] { return settings.keysButton(KeyAction::Left)->hasFocus(); });
    click(SDL_CONTROLLER_BUTTON_A, [&] { return settings.answer()->text().contains(QString::fromUtf8("nyomd meg")); });
    // A key is the keyboard's to give: the pad's south is not taken for one.
    click(SDL_CONTROLLER_BUTTON_A, [] { return true; });
    EXPECT_TRUE(settings.awaitingKey());
    // East stops awaiting a key, then leaves without a change.
    click(SDL_CONTROLLER_BUTTON_B, [&] { return !settings.answer()->text().contains(QString::fromUtf8("nyomd meg")); });
    EXPECT_TRUE(settings.isVisible());
    click(SDL_CONTROLLER_BUTTON_B, [&] { return settings.isHidden(); });
    EXPECT_EQ(settings.settings().keysOf(KeyAction::Left), defaultKeys(KeyAction::Left));
}

// On a choice (the language, the steering, the speed) the pad's left and
// right step along its options, at either end no further; south steps on,
// round, never opening the list, a window the pad does not reach.
TEST_F(ShellPadTest, LeftAndRightStepAChoiceInTheSettingsWindow)
{
    SettingsWindow& settings = shell.settingsWindow();
    ASSERT_NO_FATAL_FAILURE(openSettingsFromInfo());
    const auto choice = [] { return qobject_cast<QComboBox*>(QApplication::focusWidget()); };
    for (int step = 0; step < 40 && !choice(); ++step)
        click(SDL_CONTROLLER_BUTTON_DPAD_DOWN, [] { return true; });
    QComboBox* box = choice();
    ASSERT_NE(box, nullptr) << "no choice reached by the pad";
    ASSERT_GE(box->count(), 2);
    box->setCurrentIndex(0);
    click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [&] { return box->currentIndex() == 1; });
    for (int step = 0; step < box->count(); ++step)
        click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [] { return true; });
    EXPECT_EQ(box->currentIndex(), box->count() - 1);
    click(SDL_CONTROLLER_BUTTON_DPAD_LEFT, [&] { return box->currentIndex() == box->count() - 2; });
    click(SDL_CONTROLLER_BUTTON_A, [&] { return box->currentIndex() == box->count() - 1; });
    click(SDL_CONTROLLER_BUTTON_A, [&] { return box->currentIndex() == 0; });
    EXPECT_EQ(choice(), box) << "the focus stays on the choice";
    EXPECT_TRUE(waitForKeyboard(settings)) << "no list opened over the window";
    click(SDL_CONTROLLER_BUTTON_B, [&] { return settings.isHidden(); });
}

// A pad button of the player's own, given in the settings window with the
// pad alone: it launches in the game, and the one it replaced does not.
TEST_F(ShellPadTest, APadButtonGivenInTheSettingsWindowLaunches)
{
    TForm3& info = shell.form3();
    SettingsWindow& settings = shell.settingsWindow();
    ASSERT_NO_FATAL_FAILURE(openSettingsFromInfo());
    settings.padButton(PadAction::Launch)->setFocus();
    click(SDL_CONTROLLER_BUTTON_A, [&] { return settings.awaitingButton(); });
    click(SDL_CONTROLLER_BUTTON_START, [] { return true; });
    EXPECT_TRUE(settings.answer()->text().contains(QString::fromUtf8("foglalt: Szünet")));
    click(SDL_CONTROLLER_BUTTON_X, [&] { return settings.settings().buttonsOf(PadAction::Launch)
                                                    == std::vector<std::string>{"X"}; });
    click(SDL_CONTROLLER_BUTTON_X, [&] { return !settings.awaitingButton(); });
    settings.saveButton()->setFocus();
    click(SDL_CONTROLLER_BUTTON_A, [&] { return settings.isHidden(); });
    // Back in the information window; south closes it as ever.
    ASSERT_TRUE(waitForKeyboard(info));
    click(SDL_CONTROLLER_BUTTON_A, [&] { return info.isHidden(); });
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    click(SDL_CONTROLLER_BUTTON_A, [] { return true; });
    EXPECT_EQ(game.state.MissilesLeft, 10) << "A is no launch any more";
    click(SDL_CONTROLLER_BUTTON_X, [&] { return game.state.MissilesLeft == 9; });
}

} // namespace
} // namespace zardavi
