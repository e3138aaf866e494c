// The settings window in the running program, used with the keyboard alone:
// F3 opens it over the running game, keys are given by pressing them (one in
// use is refused), the rest saves into the file and is in force at once,
// and closing it sets nothing of the game up again.
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "shell/SettingsFile.h"
#include "tests/widgets/Keyboard.h"
#include "app/VolumeRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zardavi {
namespace {

class SettingsWindowTest : public testing::Test {
protected:
    QTemporaryDir config;
    QString path = config.filePath(QStringLiteral("zardavi/zardavi.conf"));
    QtShell shell{{true, path}};
    TForm1& game = shell.session().game();

    void SetUp() override
    {
        shell.start();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    }

    void press(Qt::Key key)
    {
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    }

    void open()
    {
        press(Qt::Key_F3);
        ASSERT_TRUE(waitForKeyboard(shell.settingsWindow()));
    }

    // Space on the focused control, as a player without a mouse presses it.
    void pressFocused() { press(Qt::Key_Space); }

    void focusKeysOf(KeyAction action) { shell.settingsWindow().keysButton(action)->setFocus(); }
};

TEST_F(SettingsWindowTest, OpensOverTheRunningGameAndClosesWithoutASetup)
{
    press(Qt::Key_F);
    ASSERT_EQ(game.state.MissilesLeft, 9);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(shell.settingsWindow().windowTitle(), QString::fromUtf8("Beállítások"));
    const int top = game.Image3.top();
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Image3.top() > top; }, 30000)) << "the game goes on behind it";
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    EXPECT_EQ(game.state.MissilesLeft, 9) << "no setup refilled the missiles";
    EXPECT_FALSE(QFile::exists(path)) << "nothing changed, nothing written";
}

TEST_F(SettingsWindowTest, KeysAreGivenByPressingThemAndOneInUseIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    focusKeysOf(KeyAction::Left);
    pressFocused();
    press(Qt::Key_W);
    EXPECT_TRUE(window.answer()->text().contains(QString::fromUtf8("foglalt: Előre"))) << window.answer()->text().toStdString();
    press(Qt::Key_J);
    press(Qt::Key_Escape);
    EXPECT_EQ(window.settings().keysOf(KeyAction::Left), std::vector<std::string>{"J"});
    EXPECT_EQ(window.keysButton(KeyAction::Left)->text(), QStringLiteral("j"));
    EXPECT_TRUE(window.isVisible()) << "Escape while a key was awaited only stops awaiting it";

    focusKeysOf(KeyAction::Launch);
    pressFocused();
    press(Qt::Key_Return);
    press(Qt::Key_A);
    EXPECT_EQ(window.settings().keysOf(KeyAction::Launch), (std::vector<std::string>{"Return", "A"}));

    window.saveButton()->setFocus();
    pressFocused();
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    const int left = game.Image2.left();
    press(Qt::Key_J);
    EXPECT_EQ(game.Image2.left(), left - 5);
    press(Qt::Key_A);
    EXPECT_EQ(game.Image2.left(), left - 5) << "a is launch's now";
    const SettingsFromFile kept = loadSettingsFile(path.toStdString());
    EXPECT_EQ(kept.settings.keysOf(KeyAction::Left), std::vector<std::string>{"J"});
}

TEST_F(SettingsWindowTest, DefaultKeysBringBackTheDesigns)
{
    Settings own;
    own.keysOf(KeyAction::Quit) = {"X"};
    shell.applySettings(own);
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    EXPECT_EQ(window.keysButton(KeyAction::Quit)->text(), QStringLiteral("x"));
    window.defaultKeysButton()->setFocus();
    pressFocused();
    EXPECT_EQ(window.settings().keysOf(KeyAction::Quit), std::vector<std::string>{"Q"});
}

TEST_F(SettingsWindowTest, TheOtherSettingsSaveAndAreInForceAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    window.speedBox()->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    window.steeringBox()->setFocus();
    press(Qt::Key_Down);
    window.pauseBox()->setFocus();
    pressFocused();
    // The volumes from the keyboard: ten down, then one.
    window.volumeRows()->musicSlider()->setFocus();
    press(Qt::Key_PageDown);
    window.volumeRows()->effectsSlider()->setFocus();
    press(Qt::Key_Left);
    window.saveButton()->setFocus();
    pressFocused();
    const SettingsFromFile kept = loadSettingsFile(path.toStdString());
    EXPECT_EQ(kept.settings.speed, 50);
    EXPECT_EQ(kept.settings.steering, Steering::Steady);
    EXPECT_TRUE(kept.settings.pauseWhenInactive);
    EXPECT_TRUE(kept.settings.muted) << "the sound as it was";
    EXPECT_EQ(kept.settings.music, Settings::kDefaultMusic - 10);
    EXPECT_EQ(kept.settings.effects, Settings::kDefaultEffects - 1);
    EXPECT_EQ(shell.sound().volumes().music, Settings::kDefaultMusic - 10);
    EXPECT_TRUE(shell.steadySteering().steady());
    EXPECT_TRUE(shell.pauseWhenAway().wanted());
}

} // namespace
} // namespace zardavi
