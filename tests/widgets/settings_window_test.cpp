// The settings window in the running program, used with the keyboard alone:
// F3 opens it over the game, which stands still behind it, keys are given by pressing them (one in
// use is refused), the rest saves into the file and is in force at once,
// and closing it sets nothing of the game up again.
#include "windows/FocusMark.h"
#include "desktop/Language.h"
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "settings/SettingsFile.h"
#include "tests/widgets/Keyboard.h"
#include "windows/VolumeRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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

    // A key as the desktop sends it to the control with the focus.
    void send(QEvent::Type type, Qt::Key key, bool repeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    // Escape held until the desktop repeats it, then let go.
    void holdEscape()
    {
        send(QEvent::KeyPress, Qt::Key_Escape);
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, Qt::Key_Escape, true);
            send(QEvent::KeyPress, Qt::Key_Escape, true);
        }
        send(QEvent::KeyRelease, Qt::Key_Escape);
    }
    // Escape tapped: pressed and let go.
    void tapEscape()
    {
        send(QEvent::KeyPress, Qt::Key_Escape);
        send(QEvent::KeyRelease, Qt::Key_Escape);
    }
    void give(KeyAction action, std::initializer_list<Qt::Key> keys)
    {
        focusKeysOf(action);
        pressFocused();
        for (Qt::Key key : keys)
            key == Qt::Key_Escape ? holdEscape() : press(key);
    }
};

TEST_F(SettingsWindowTest, HoldsTheGameWhileOpenAndGivesItBackAsItWas)
{
    press(Qt::Key_F);
    ASSERT_EQ(game.state.MissilesLeft, 9);
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Beállítások"));
    EXPECT_TRUE(shell.session().paused()) << "the game stands still behind it";
    EXPECT_TRUE(shell.gameWindow().showsPaused());
    EXPECT_TRUE(window.gameHeld()->text().startsWith(QString::fromUtf8("A játék áll"))) << window.gameHeld()->text().toStdString();
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    EXPECT_FALSE(shell.session().paused()) << "running before, running after";
    EXPECT_FALSE(shell.gameWindow().showsPaused());
    const int top = game.Image3.top();
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Image3.top() > top; }, 30000)) << "the game goes on";
    EXPECT_EQ(game.state.MissilesLeft, 9) << "no setup refilled the missiles";
    EXPECT_FALSE(QFile::exists(path)) << "nothing changed, nothing written";

    // Paused before: paused after, whether the window was left or saved.
    press(Qt::Key_P);
    ASSERT_TRUE(shell.session().paused());
    for (bool save : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(window.gameHeld()->text(), QString::fromUtf8("A játék szünetel; a p folytatja."));
        if (save) {
            window.saveButton()->setFocus();
            pressFocused();
        } else {
            press(Qt::Key_Escape);
        }
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        EXPECT_TRUE(shell.session().paused()) << (save ? "saved" : "left");
    }
    press(Qt::Key_P);
    EXPECT_FALSE(shell.session().paused());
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

// Escape, which stops an await when tapped, is given when held; Delete on
// an action's button gives that action alone its defaults back, unless
// another action holds one of them.
TEST_F(SettingsWindowTest, EscapeCanBeGivenAndEachActionGoesBackToItsOwnDefault)
{
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    const auto keysOf = [&](KeyAction action) { return window.settings().keysOf(action); };
    give(KeyAction::LeaveFullScreen, {Qt::Key_F9});
    tapEscape();
    EXPECT_EQ(keysOf(KeyAction::LeaveFullScreen), std::vector<std::string>{"F9"});
    give(KeyAction::Pause, {Qt::Key_Escape});
    EXPECT_TRUE(window.awaitingKey()) << "Esc taken as the first key, a second may follow";
    EXPECT_TRUE(window.isVisible()) << "held Escape's repeats closed nothing";
    tapEscape();
    EXPECT_FALSE(window.awaitingKey());
    EXPECT_EQ(keysOf(KeyAction::Pause), std::vector<std::string>{"Esc"});
    EXPECT_EQ(window.keysButton(KeyAction::Pause)->text(), QStringLiteral("Esc"));

    // Esc back to leaving full screen: first away from the pause.
    focusKeysOf(KeyAction::LeaveFullScreen);
    press(Qt::Key_Delete);
    EXPECT_TRUE(window.answer()->text().contains(QString::fromUtf8("foglalt: Szünet"))) << window.answer()->text().toStdString();
    EXPECT_EQ(keysOf(KeyAction::LeaveFullScreen), std::vector<std::string>{"F9"});
    give(KeyAction::Left, {Qt::Key_J});
    tapEscape();
    focusKeysOf(KeyAction::Pause);
    press(Qt::Key_Backspace);
    EXPECT_EQ(keysOf(KeyAction::Pause), defaultKeys(KeyAction::Pause));
    give(KeyAction::LeaveFullScreen, {Qt::Key_Escape});
    tapEscape();
    EXPECT_EQ(keysOf(KeyAction::LeaveFullScreen), std::vector<std::string>{"Esc"});
    EXPECT_EQ(keysOf(KeyAction::Left), std::vector<std::string>{"J"}) << "the others' keys stay";
    EXPECT_TRUE(window.isVisible());

    // A tapped Escape still leaves the old key.
    give(KeyAction::Quit, {});
    tapEscape();
    EXPECT_EQ(keysOf(KeyAction::Quit), defaultKeys(KeyAction::Quit));
    EXPECT_EQ(window.answer()->text(), QString::fromUtf8("Maradt a régi billentyű."));
    focusKeysOf(KeyAction::Left);
    press(Qt::Key_Delete);
    EXPECT_EQ(keysOf(KeyAction::Left), defaultKeys(KeyAction::Left));
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitForKeyboard(shell.gameWindow())) << "Escape, not awaited, leaves the window";
}

// As dialogs are used: Return on a button presses it, as Space does, a frame
// follows the focus, the key taken first shows while the second is awaited,
// and Return elsewhere saves.
TEST_F(SettingsWindowTest, WorksByKeyboardAsDialogsDo)
{
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    const FocusMark* mark = window.focusMark();
    ASSERT_NE(mark, nullptr);
    for (QWidget* control : std::initializer_list<QWidget*>{window.keysButton(KeyAction::Right), window.speedBox(),
                                                            window.muteBox(), window.saveButton()}) {
        control->setFocus();
        EXPECT_EQ(mark->marked(), control);
        EXPECT_TRUE(mark->isVisible());
        const QRect around(mark->mapTo(&window, QPoint(0, 0)), mark->size());
        EXPECT_TRUE(around.contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())));
    }
    // Seen: the frame's colour around the button, over the window's own.
    focusKeysOf(KeyAction::Right);
    QPushButton* right = window.keysButton(KeyAction::Right);
    const QImage seen = window.grab().toImage();
    const QPoint corner = right->mapTo(&window, QPoint(-2, right->height() / 2));
    EXPECT_EQ(seen.pixelColor(corner * seen.devicePixelRatio()), window.palette().color(QPalette::Highlight));

    press(Qt::Key_Return);
    EXPECT_TRUE(window.awaitingKey()) << "Return starts a capture";
    press(Qt::Key_L);
    EXPECT_EQ(right->text(), QString::fromUtf8("l, …")) << "the first key, and the second awaited";
    press(Qt::Key_Return);
    EXPECT_FALSE(window.awaitingKey());
    EXPECT_EQ(window.settings().keysOf(KeyAction::Right), (std::vector<std::string>{"L", "Return"}));

    window.speedBox()->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow())) << "Return on the speed saved";
    const SettingsFromFile kept = loadSettingsFile(path.toStdString());
    EXPECT_EQ(kept.settings.speed, 75);
    EXPECT_EQ(kept.settings.keysOf(KeyAction::Right), (std::vector<std::string>{"L", "Return"}));
}

// A language chosen in the window re-writes all of it at once: the answer
// line and the key awaited too.
TEST_F(SettingsWindowTest, EveryTextIsWrittenAgainInTheLanguageChosen)
{
    ASSERT_NO_FATAL_FAILURE(open());
    SettingsWindow& window = shell.settingsWindow();
    give(KeyAction::Left, {});
    tapEscape();
    ASSERT_EQ(window.answer()->text(), QString::fromUtf8("Maradt a régi billentyű."));
    window.languageBox()->setCurrentIndex(window.languageBox()->findData(QStringLiteral("en")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.answer()->text() == QStringLiteral("The old key stays."); }, 5000))
        << window.answer()->text().toStdString();
    EXPECT_EQ(window.keysButton(KeyAction::Left)->text(), QStringLiteral("a, left arrow"));
    give(KeyAction::Left, {Qt::Key_Left});
    window.languageBox()->setCurrentIndex(window.languageBox()->findData(QStringLiteral("hu")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.keysButton(KeyAction::Left)->text() == QString::fromUtf8("bal nyíl, …"); }, 5000))
        << window.keysButton(KeyAction::Left)->text().toStdString();
    EXPECT_TRUE(window.answer()->text().startsWith(QString::fromUtf8("Balra: nyomd meg a második"))) << window.answer()->text().toStdString();
    tapEscape();
    press(Qt::Key_Escape);
}

// Wherever it was left, the window opens again on the game window's middle,
// or as near it as the screen allows (the offscreen screen is 800 x 600).
TEST_F(SettingsWindowTest, OpensCentredOnTheGameWindowAndWholeOnTheScreen)
{
    const QRect screen = shell.gameWindow().screen()->availableGeometry();
    for (const QPoint& game : {QPoint(-112, -84), QPoint(40, 30)}) {
        shell.gameWindow().move(game);
        for (int showing = 0; showing < 2; ++showing) {
            ASSERT_NO_FATAL_FAILURE(open());
            SettingsWindow& window = shell.settingsWindow();
            const QRect placed = window.frameGeometry();
            EXPECT_TRUE(screen.contains(placed)) << "showing " << showing;
            const QPoint off = placed.center() - shell.gameWindow().frameGeometry().center();
            // Before its first showing the frame's width is not known yet.
            if (game.x() < 0)
                EXPECT_TRUE(std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3)
                    << "showing " << showing << ": off by " << off.x() << ", " << off.y();
            else
                EXPECT_EQ(placed.right(), screen.right()) << "as near the middle as it goes";
            window.move(300, 200);
            press(Qt::Key_Escape);
            ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        }
    }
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
    EXPECT_FALSE(kept.settings.muted) << "the sound was off for this run alone (--mute), not by the file";
    EXPECT_TRUE(shell.sound().muted()) << "and stays off for the rest of it";
    EXPECT_EQ(kept.settings.music, Settings::kDefaultMusic - 10);
    EXPECT_EQ(kept.settings.effects, Settings::kDefaultEffects - 1);
    EXPECT_EQ(shell.sound().volumes().music, Settings::kDefaultMusic - 10);
    EXPECT_TRUE(shell.steadySteering().steady());
    EXPECT_TRUE(shell.pauseWhenAway().wanted());
}

// The fixture's run is one started with --mute over a file that has the
// sound on; --language en is given here too. A save keeps the file's
// choices for both unless the player changed them in the window.
TEST_F(SettingsWindowTest, AnOptionForThisRunAloneIsSavedOnlyWhenChanged)
{
    struct Case {
        const char* what;
        bool untickMute;
        bool chooseHungarian;
        bool mutedKept;
        bool soundOff;
    };
    const Case cases[] = {
        {"nothing changed", false, false, false, true},
        {"the sound turned on", true, false, false, false},
        {"Hungarian chosen", false, true, false, true},
    };
    for (const Case& c : cases) {
        chooseLanguage("en");
        ASSERT_NO_FATAL_FAILURE(open());
        SettingsWindow& window = shell.settingsWindow();
        EXPECT_EQ(window.muteBox()->isChecked(), shell.sound().muted()) << c.what << ": the sound as it is in this run";
        EXPECT_EQ(window.languageBox()->currentData().toString(), QStringLiteral("en")) << c.what;
        if (c.untickMute)
            window.muteBox()->setChecked(false);
        if (c.chooseHungarian)
            window.languageBox()->setCurrentIndex(window.languageBox()->findData(QStringLiteral("hu")));
        window.saveButton()->setFocus();
        pressFocused();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        const SettingsFromFile kept = loadSettingsFile(path.toStdString());
        EXPECT_EQ(kept.settings.muted, c.mutedKept) << c.what;
        EXPECT_EQ(kept.settings.language, "hu") << c.what << ": --language en was for this run";
        EXPECT_EQ(shell.sound().muted(), c.soundOff) << c.what;
        EXPECT_EQ(chosenLanguage(), QString::fromLatin1(c.chooseHungarian ? "hu" : "en")) << c.what;
        // The sound off again, as --mute left it, for the next case.
        shell.sound().setMuted(true);
    }
    chooseLanguage("hu");
}

} // namespace
} // namespace zardavi
