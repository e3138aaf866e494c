// The keys beyond the game's seven characters, read in this one place for the
// real window and the replay bed alike: p pauses and resumes, the arrows and
// Space stand for w, a, s, d and f, m switches the sound off and on, F2
// starts a new game, F11 and Escape switch full screen. What any other key types goes to the game as
// characters. While paused the game's time stands still and only q, and the
// keys marked for it, act; the rest is dropped, not kept for later.
//
// Keys are named as Qt's QKeySequence writes them in portable text ("P",
// "Left", "Space", "F2", "Esc"): the game window hands them on so, and the
// replay bed takes the same names in any case. A new key is one line in the
// table in ExtraKeys.cpp, and its action in Actions when the shell does it.
#pragma once

#include "app/PausableTime.h"
#include "app/TimerService.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zardavi {

class ExtraKeys {
public:
    struct Actions {
        // The game's character handler, FormKeyPress, as the shell runs it.
        std::function<void(char32_t)> typeCharacter;
        std::function<void()> newGame;
        std::function<void()> toggleFullScreen;
        std::function<void()> leaveFullScreen;
        // Where there is sound (not on the replay bed).
        std::function<void()> toggleMute = {};
    };

    ExtraKeys(PausableTime& time, TimerService& timers, Actions actions);

    // Whether `key` is one of the keys read here.
    bool binds(std::string_view key) const;

    // A key pressed on the game window, with the text it types. A key read
    // here types nothing; any other key's text goes on as by type().
    void press(std::string_view key, bool autoRepeat, std::u32string_view text);

    // Characters typed on the game window (also an input method's). Control
    // codes never reach the game, nor anything but q while paused.
    void type(std::u32string_view text);

    bool paused() const { return time_.paused(); }
    // Pauses or resumes the game's time; the timers are told, so that a
    // driver stops waking or starts again, and so is every listener.
    void setPaused(bool paused);
    // Called with the new state each time the game is paused or resumed.
    void onPausedChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

private:
    struct Binding {
        std::string_view key;
        // Whether the keyboard's auto-repeat of a held key acts again.
        bool repeats;
        bool actsWhilePaused;
        std::function<void()> action;
    };

    const Binding* find(std::string_view key) const;

    PausableTime& time_;
    TimerService& timers_;
    Actions actions_;
    std::vector<Binding> bindings_;
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace zardavi
