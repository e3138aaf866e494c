// One game as the player meets it, Qt-free: the game window's rules
// (TForm1) with their five timers on a game time that pauses, the
// activation rules and the keys beyond the game's seven. The real window and
// the replay bed both wrap a session, so the bed plays the real thing. This
// header is the whole of what a front end sees of a game.
//
// Every event of a game comes in through one of the entry points below, and
// each first delivers the ticks held back until then (see TimerService), so
// the game sees exactly what it would have seen with every tick on time,
// whichever way the event came.
#pragma once

#include "time/Clock.h"
#include "session/GameEvents.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace zardavi {

class CueSink;
class FailureSink;
class FrontEnd;
class KeyMap;
class PausableTime;
class TForm1;
class TimerService;

class GameSession : public GameEvents {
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
        // Where the random draws restart from instead of the game time's
        // counter: a replay's readings. None in a game played.
        const Counter* draws = nullptr;
        // The player's keys, which every key pressed passes before it is
        // recorded; none for the design's.
        const KeyMap* keyMap = nullptr;
    };

    // The game window's model with its timers as designed (Timer3 runs from
    // now); nothing is activated until the window is shown.
    static std::unique_ptr<GameSession> make(Surroundings surroundings);

    // GameEvents, what happens on the windows: windowShown, windowRestored,
    // keyPressed, typed, infoWindowClosed, closeRequested.

    // F2, and whatever stands for it: a new game, as at the first showing,
    // running even if the old one was paused. Nothing while the information
    // window is shown: it keeps its own keys.
    virtual void newGame() = 0;
    // Stops or restarts the game's time; the front end hears of it.
    virtual void setPaused(bool paused) = 0;

    // The timers' side, for a driver: when it must wake next on the wall
    // clock (none while paused or closed), and one wake-up, which returns
    // whether a handler ran. The listener hears when that time may have
    // changed, except from inside wake(), after which a driver looks anyway.
    virtual std::optional<Micros> nextWake() const = 0;
    virtual bool wake() = 0;
    virtual void onScheduleChanged(std::function<void()> listener) = 0;
    // Brings the game up to now by the ticks held back so far, before its
    // state is read from outside (the replay bed's dumps); returns how many.
    virtual int catchUp() = 0;

    // How many events the record of the game being played holds so far.
    virtual std::size_t eventsRecorded() const = 0;

    // Whether `key` is one of the keys beyond the game's seven.
    virtual bool binds(std::string_view key) const = 0;
    virtual bool paused() const = 0;
    virtual bool closed() const = 0;
    virtual bool infoShown() const = 0;

    // The game window's model: its scene, state and timers.
    virtual TForm1& game() = 0;
    virtual const TForm1& game() const = 0;
    virtual const TimerService& timers() const = 0;
    // The timers themselves, for a test or a benchmark that holds the game
    // still or ticks it by hand.
    virtual TimerService& timers() = 0;
    // The game's time: the wall clock less the pauses.
    virtual const PausableTime& time() const = 0;
};

} // namespace zardavi
