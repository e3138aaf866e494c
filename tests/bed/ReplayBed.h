// The headless replay bed: the game session the real window wraps (state,
// scene, timers, handlers, pause and the further keys) on a virtual clock.
// A test types characters, presses keys, advances time and reads every
// component; minutes of play take milliseconds. The bed stands in for the
// windows around the session, the information window's button included.
#pragma once

#include "game/Cue.h"
#include "game/Unit1.h"
#include "shell/FailureSink.h"
#include "shell/SilentFrontEnd.h"
#include "shell/GameRecord.h"
#include "shell/GameSession.h"
#include "shell/KeyMap.h"
#include "shell/ScaledClock.h"
#include "tests/bed/VirtualClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

// A cue as the bed heard it: what, and at which virtual time.
struct HeardCue {
    Micros at;
    Cue cue;
    bool operator==(const HeardCue&) const = default;
};

// A game's record, and the game's state as text when it was recorded.
struct RecordedGame {
    GameRecord record;
    std::string finalState;
};

// What the bed is doing while the session reads the clock: making the
// game, waking its timers, pressing F2, or anything else.
enum class BedDoing { Making, Waking, NewGame, Other };

// What a player may have chosen, for a bed that plays with it.
struct BedChoices {
    std::uint64_t counterStart = 0;
    Settings settings = {};
    // How far the clock moves on at each read of it, by what the bed is
    // doing then: a machine so busy that the game loses its core between
    // two reads. None by default, when a handler takes no time.
    std::function<Micros(BedDoing)> starvation = {};
};

class ReplayBed final : private SilentFrontEnd, private FailureSink, private CueSink {
public:
    // Creates the game at virtual time 0 and activates it there.
    explicit ReplayBed(std::uint64_t counterStart = 0);
    // The same with the player's keys and speed. The counter the draws
    // restart from reads the game's time, not the virtual clock, so a
    // slowed game draws what the same game at full speed draws.
    explicit ReplayBed(const BedChoices& choices);

    void advance(int ms);
    // Each character goes to the active window, as an input method would
    // type it: the information window while it is shown (its focused button
    // takes a space as a press), else the game.
    void type(char32_t character);
    void type(std::string_view utf8);
    // Closes the information window as its button would; ignored when hidden.
    void closeInfo();
    // A key that the shell reads itself (ExtraKeys: "p", "Left", "Space",
    // "F2"...; any case), pressed or, with `autoRepeat`, repeated while held.
    // It goes to the active window: on the information window only Space
    // acts, pressing its button. Returns false for a key not read there.
    bool pressKey(std::string_view key, bool autoRepeat = false);
    void pressF2() { pressKey("F2"); }
    // Any key pressed on the game window, with the text it types, as the
    // window hands it on: through the player's keys. Nothing while the
    // information window has the keyboard.
    void pressOnWindow(std::string_view key, std::u32string_view text, bool autoRepeat = false);
    // Lets `ms` milliseconds pass while the event loop is busy elsewhere:
    // ticks that fall due wait for the next advance.
    void stall(int ms);

    TForm1& game() { return session_->game(); }
    const TForm1& game() const { return session_->game(); }
    const TimerService& timers() const { return session_->timers(); }
    GameSession& session() { return *session_; }
    Micros now() const { return clock_.now(); }
    // How often the timers would have woken the program so far.
    long wakeUps() const { return clock_.wakeUps(); }
    bool infoShown() const { return session_->infoShown(); }
    bool paused() const { return session_->paused(); }
    bool closed() const { return session_->closed(); }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Every cue the rules gave so far, in order.
    const std::vector<HeardCue>& cues() const { return cues_; }
    // Every game's record as the session handed it on, in order.
    const std::vector<RecordedGame>& records() const { return records_; }
    // Texts of failures that escaped a handler, in order.
    const std::vector<std::string>& failures() const { return failures_; }

    // The whole state as the replay tool prints it.
    std::string dump() const;

private:
    // The bed has no windows and no sound to act on: it keeps what the
    // window's size would be, and the records.
    void resizeGameWindow(int width, int height) override;
    void gameRecorded(const GameRecord& record) override;
    void report(const std::string& text) override { failures_.push_back(text); }
    void cue(Cue cue) override { cues_.push_back({clock_.now(), cue}); }

    // The session's timers as the virtual clock sleeps on them: their
    // wake-ups on the game's time turned back into virtual time.
    struct SleptOn {
        GameSession& session;
        const ScaledClock& gameClock;
        std::optional<Micros> nextWake() const;
        BedDoing& doing;
        bool wake();
        int catchUp() { return session.catchUp(); }
    };

    // Set before the clock, which reads it from the first moment.
    BedDoing doing_ = BedDoing::Making;
    VirtualClock clock_;
    ScaledClock gameClock_;
    VirtualCounter counter_;
    KeyMap keyMap_;
    std::unique_ptr<GameSession> session_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    std::vector<std::string> failures_;
    std::vector<HeardCue> cues_;
    std::vector<RecordedGame> records_;
};

// Decodes UTF-8 leniently: a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

} // namespace zardavi
