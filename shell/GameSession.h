// One game as the player meets it, Qt-free: the game window's rules
// (TForm1) with their five timers on a game time that pauses, the
// activation rules and the keys beyond the game's seven. The real window and
// the replay bed both wrap a session, so the bed plays the real thing.
//
// Every event of a game comes in through one of the entry points below, and
// each first delivers the ticks held back until then (see TimerService), so
// the game sees exactly what it would have seen with every tick on time,
// whichever way the event came.
#pragma once

#include "game/Cue.h"
#include "game/Shell.h"
#include "game/Unit1.h"
#include "shell/Activation.h"
#include "shell/Clock.h"
#include "shell/ExtraKeys.h"
#include "shell/FailureSink.h"
#include "shell/FrontEnd.h"
#include "shell/GameEvents.h"
#include "shell/PausableTime.h"
#include "shell/TimerService.h"
#include "shell/WakeUps.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zardavi {

class GameSession final : public GameEvents, private Shell {
public:
    // What a session is given; each must outlive it.
    struct Surroundings {
        // The machine's clock and high-resolution counter, or a test's.
        const Clock& wallClock;
        const Counter& counter;
        FrontEnd& frontEnd;
        // Where a failure escaping a handler is reported.
        FailureSink& failures;
        // Who hears what the rules give the player to hear.
        CueSink& cues;
    };

    // Makes the game window's model with its timers as designed (Timer3
    // runs from now); nothing is activated until the window is shown.
    explicit GameSession(Surroundings surroundings);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // GameEvents: what happens on the windows.
    void windowShown(bool minimised) override;
    void windowRestored() override;
    void keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text) override;
    void typed(std::u32string_view text) override;
    void infoWindowClosed() override;
    void closeRequested() override;

    // F2, and whatever stands for it: a new game, as at the first showing,
    // running even if the old one was paused. Nothing while the information
    // window is shown: it keeps its own keys.
    void newGame();
    // Stops or restarts the game's time; the front end hears of it.
    void setPaused(bool paused);

    // The timers' side, for a driver: when it must wake next on the wall
    // clock (none while paused or closed), and one wake-up. Told when that
    // time may have changed, except from inside wake().
    std::optional<Micros> nextWake() const { return wakeUps_.nextWake(); }
    bool wake();
    void onScheduleChanged(std::function<void()> listener);
    // Brings the game up to now by the ticks held back so far, before its
    // state is read from outside (the replay bed's dumps); returns how many.
    int catchUp() { return wakeUps_.catchUp(); }

    // Whether `key` is one of the keys beyond the game's seven.
    bool binds(std::string_view key) const { return keys_.binds(key); }
    bool paused() const { return time_.paused(); }
    bool closed() const { return closed_; }
    bool infoShown() const { return infoShown_; }

    TForm1& game() { return form1_; }
    const TForm1& game() const { return form1_; }
    const TimerService& timers() const { return timers_; }
    // The timers themselves, for a test or a benchmark that holds the game
    // still or ticks it by hand.
    TimerService& timers() { return timers_; }
    // The game's time: the wall clock less the pauses.
    const PausableTime& time() const { return time_; }

private:
    // Where every entry point starts: the held-back ticks delivered; false
    // once the game window has closed, when nothing more happens.
    bool enter();
    // Runs a handler of an event that is not a timer tick: whatever it
    // throws reported, and a driver told that what it changed may wake it
    // at another time.
    template <typename Handler>
    void run(Handler&& handler);

    // Shell: what the rules ask of the windows.
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;

    FrontEnd& frontEnd_;
    FailureSink& failures_;
    PausableTime time_;
    TimerService timers_;
    WakeUps wakeUps_{timers_, time_};
    TForm1 form1_;
    Activation activation_;
    ExtraKeys keys_;
    std::function<void()> scheduleListener_;
    bool waking_ = false;
    bool infoShown_ = false;
    bool closed_ = false;
};

} // namespace zardavi
