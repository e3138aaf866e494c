// The running program: a game session on the real clock, the windows that
// show it, its sound and its pad, and the wiring between them.
#pragma once

#include "app/GameWindow.h"
#include "app/MessageBoxFailures.h"
#include "app/PauseWhenAway.h"
#include "app/SettingsWindow.h"
#include "app/SpeedNote.h"
#include "app/SteadySteeringFilter.h"
#include "app/QtTimerDriver.h"
#include "app/WatchWindow.h"
#include "app/WaylandFrames.h"
#include "info/Unit3.h"
#include "pad/Gamepad.h"
#include "screen/Notice.h"
#include "screen/PictureSet.h"
#include "shell/Clock.h"
#include "shell/FrontEnd.h"
#include "shell/GameSession.h"
#include "shell/KeptGames.h"
#include "shell/KeyMap.h"
#include "shell/ScaledClock.h"
#include "sound/PulseOutput.h"
#include "sound/Sound.h"

#include <memory>

namespace zardavi {

// How the game starts out for sound. Left as it is (muted, remembered
// nowhere), no sound server is asked and m changes no file.
struct SoundSetup {
    bool muted = true;
    // The settings file where m's choice is kept; empty for nowhere.
    QString rememberIn = {};
};

class QtShell final : private FrontEnd {
public:
    // `gamesFolder`: where the games played are kept (their replays and
    // results); empty for nowhere.
    explicit QtShell(SoundSetup sound = {}, const Settings& settings = Settings(), QString gamesFolder = {});
    ~QtShell() override;

    // Shows the game window, which runs the first activation; in full
    // screen when asked. Then decodes the pictures its first frame needs,
    // and throws should one not decode, which only a damaged build does.
    void start(bool fullScreen = false);

    GameSession& session() { return *session_; }
    GameWindow& gameWindow() { return window_; }
    // The information window, made when first asked for (i): built, it
    // holds about a megabyte of Qt's code and its own, which a game that
    // never shows it need not; building it takes about a millisecond.
    TForm3& form3();
    // The information window has been hidden: the game window takes the
    // keyboard back, and the session activates it.
    void infoWindowClosed();
    const QtTimerDriver& driver() const { return driver_; }
    // The pad, there once the first frame is.
    Gamepad* gamepad() { return gamepad_.get(); }
    MessageBoxFailures& failures() { return failures_; }
    bool closed() const { return session_->closed(); }
    Sound& sound() { return sound_; }
    Notice& notice() { return *notice_; }
    // The line under the end texts: a victory's time, and F2.
    Notice& endLine() { return *endLine_; }
    // The replay being watched over the game, if one is.
    WatchWindow* watchWindow() { return watch_.get(); }
    PauseWhenAway& pauseWhenAway() { return pauseWhenAway_; }
    SteadySteeringFilter& steadySteering() { return *steadySteering_; }
    const SpeedNote& speedNote() const { return *speedNote_; }
    // The settings window, shown with the settings in force; made when
    // first asked for. The game stands still while it is open.
    SettingsWindow& settingsWindow();
    void showSettings();
    // The player's new settings, in force at once and kept in the file.
    void applySettings(const Settings& settings);

private:
    // IN_FORCE from now on, and TO_KEEP in the file.
    void applySettings(const Settings& inForce, const Settings& toKeep);
    // The settings window has closed: the game as it was before it.
    void settingsClosed();
    // A key from the pad, as if pressed on the game window.
    void padPressed(std::string_view key, std::u32string_view text);
    PadControls::Focus padFocus() const;
    void padMoveInSettings(PadControls::Move move);
    // Whether the settings window took the button as the one it awaited.
    bool padButtonInSettings(const char* name);
    // The information window lists the player's own keys.
    void showKeysInForce();

    // FrontEnd: what the session asks of the windows and the sound.
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;
    void toggleFullScreen() override;
    void leaveFullScreen() override;
    // m: sound off or on, shown for a moment and remembered.
    void toggleMute() override;
    // v: the fastest victory's replay over the paused game.
    void watchFastestVictory() override;
    void newGameBegun() override;
    void pausedChanged(bool paused) override;
    void gameRecorded(const GameRecord& record) override;

    SteadyClock clock_;
    // The game's time at the player's speed, and the player's keys.
    ScaledClock gameClock_;
    KeyMap keyMap_;
    SteadyCounter counter_;
    MessageBoxFailures failures_;
    PulseOutput output_;
    Sound sound_;
    QString rememberMuteIn_;
    // What the settings file holds, as far as this run knows, and what the
    // settings window was last shown with: a save writes only what the
    // player changed of the options given for this run.
    Settings inFile_;
    Settings shownInSettings_;
    // Whether the settings window paused the game, which it then resumes.
    bool pausedForSettings_ = false;
    std::unique_ptr<GameSession> session_;
    PictureSet pictures_;
    GameWindow window_;
    Notice* notice_;
    Notice* endLine_;
    std::unique_ptr<KeptGames> kept_;
    std::unique_ptr<WatchWindow> watch_;
    std::unique_ptr<TForm3> form3_;
    QtTimerDriver driver_;
    std::unique_ptr<Gamepad> gamepad_;
    PauseWhenAway pauseWhenAway_;
    // A child of the game window, which deletes it.
    SteadySteeringFilter* steadySteering_;
    SpeedNote* speedNote_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    // Natively on Wayland, the game window's frames; null elsewhere.
    std::unique_ptr<WaylandFrames> frames_;
};

} // namespace zardavi
