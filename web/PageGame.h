// The game as the page plays it: the same game session the desktop's
// windows wrap, on the page's clock, with the page standing in for the
// windows. The page's JavaScript (web/page/) draws what changed, plays the
// cues, wakes the session at its next wake-up and hands it the keys; it
// holds no rule of the game. Everything it must act on comes back as a line
// of outbox(), read after each call.
#pragma once

#include "game/Cue.h"
#include "pad/PadControls.h"
#include "time/Clock.h"
#include "time/FailureSink.h"
#include "session/FrontEnd.h"
#include "session/GameSession.h"
#include "records/KeptGames.h"
#include "settings/KeyMap.h"
#include "time/ScaledClock.h"
#include "settings/Settings.h"
#include "settings/SteadySteering.h"
#include "web/SceneLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

// The page's clock: what performance.now() read when the page last called
// in, in microseconds. Time stands still between calls, as a handler
// takes none.
class PageClock final : public Clock {
public:
    explicit PageClock(Micros now) : now_(now) {}
    Micros now() const override { return now_; }
    void set(Micros now) { now_ = std::max(now_, now); }

private:
    Micros now_;
};

// The counter the random draws restart from: the page's clock in
// nanoseconds from a start the page draws at random, as a machine's
// counter reads from wherever it was.
class PageCounter final : public Counter {
public:
    PageCounter(const Clock& clock, std::uint64_t start) : clock_(clock), start_(start) {}
    std::uint64_t read() const override { return start_ + static_cast<std::uint64_t>(clock_.now()) * 1000; }

private:
    const Clock& clock_;
    std::uint64_t start_;
};

class PageGame final : private FrontEnd, private FailureSink, private CueSink {
public:
    // The game window shown at `now`. The settings and what the game keeps
    // are in `folder` (the page's storage, see web/page/storage.js), as on
    // the desktop in the data folder.
    PageGame(Micros now, std::uint64_t counterStart, const std::string& folder);

    void setNow(Micros now) { clock_.set(now); }

    // When the page must wake the session (or repeat a direction held on
    // the pad) next, on its clock; none while nothing runs.
    std::optional<Micros> nextWake() const;
    // One wake-up: what is due by now.
    void wake();

    // The pads as the Gamepad API reads them now, merged (pad/PadControls:
    // the D-pad and the stick steer, the south button launches, Start
    // pauses, Back opens the information window; there south or east close
    // it, said as close-info, and Start opens the settings window).
    void padSample(const PadSample& sample);
    // The page's settings window open: while it is, the pad steers nothing
    // and moves through the window as on the desktop (a settings-move line
    // of outbox() each move: previous, next, left, right, press, leave).
    struct SettingsWindow {
        // Each button pressed there, by its layout's name ("A", "Start"):
        // what the window says then ("waiting<tab>TEXT" or "done<tab>TEXT",
        // come back as a settings-button line), or nothing when no button
        // is awaited.
        std::function<std::optional<std::string>(const std::string& button)> chooseButton;
        // While a key is awaited there, the pad's one move is to stop
        // awaiting it, as Escape tapped does: what the window says then
        // ("done<tab>TEXT", come back as a settings-key line).
        std::function<bool()> keyAwaited;
        std::function<std::string()> stopAwaitingKey;
    };
    void settingsShown(SettingsWindow window) { settingsWindow_ = std::move(window); }
    void settingsHidden() { settingsWindow_.reset(); }

    // A key pressed on the page, named as the desktop names it ("Left",
    // "P", "F2"), with the text it types. The information window, while it
    // is shown, takes the keys: Space and Enter press its button.
    // With steady steering chosen, a steering key steps at once and then at
    // the game's own beat until it is let go (settings/SteadySteering).
    void keyPressed(std::string_view key, bool autoRepeat, std::string_view textUtf8);
    void keyReleased(std::string_view key);
    // The page lost the keyboard: nothing is held any more.
    void releaseAll() { steady_.releaseAll(); }
    void closeInfo();

    GameSession& session() { return *session_; }

    // What the page must act on since the last call, one line each:
    //   cue NAME | info | close-info | settings | settings-move MOVE | settings-button STATE<tab>TEXT |
    //   settings-key STATE<tab>TEXT | close | fullscreen | leave-fullscreen | mute | victory | paused 0/1 |
    //   new-game | recorded | failure TEXT
    // then the lines of the components that changed (web/SceneLines.h).
    std::string outbox();
    std::string wholeScene() const;
    // The last game kept, as its .zardavi-replay file; empty when none is.
    std::string lastReplay() const;
    KeptGames& kept() { return kept_; }
    const Settings& settings() const { return settings_; }
    // m: the sound off or on, kept in the settings as the desktop keeps it.
    void keepMuted(bool muted);
    // The settings window's Save: in force at once, and kept.
    void applySettings(const Settings& settings);

private:
    void closeGameWindow() override { say("close"); }
    void showInfoWindow() override { say("info"); }
    void resizeGameWindow(int, int) override {}
    void toggleFullScreen() override { say("fullscreen"); }
    void leaveFullScreen() override { say("leave-fullscreen"); }
    void toggleMute() override { say("mute"); }
    void watchFastestVictory() override { say("victory"); }
    void pausedChanged(bool paused) override { say(paused ? "paused 1" : "paused 0"); }
    void gameRecorded(const GameRecord& record) override;
    void newGameBegun() override { say("new-game"); }
    void report(const std::string& text) override { say("failure " + text); }
    void cue(Cue cue) override;

    void say(const std::string& line) { said_ += line + '\n'; }
    long padNow() const { return static_cast<long>(clock_.now() / 1000); }
    // The design's steering character of a key, under steady steering.
    std::optional<char32_t> steadyCharacter(std::string_view key) const;
    void moveInSettings(PadControls::Move move);

    std::string said_;
    std::string settingsFile_;
    Settings settings_;
    KeptGames kept_;
    PageClock clock_;
    ScaledClock gameClock_;
    PageCounter counter_;
    KeyMap keyMap_;
    std::unique_ptr<GameSession> session_;
    ChangedComponents changed_;
    PadControls pad_;
    std::optional<SettingsWindow> settingsWindow_;
    SteadySteering steady_;
};

} // namespace zardavi
