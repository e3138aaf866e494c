// The keys beyond the game's seven characters, read in this one place for the
// real window and the replay bed alike (the game session owns it): p pauses
// and resumes, v shows the replay of the fastest victory, the arrows and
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

#include "time/PausableTime.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zardavi {

class ExtraKeys {
public:
    struct Actions {
        // The game's character handler, FormKeyPress, as the session runs it.
        std::function<void(char32_t)> typeCharacter;
        std::function<void()> togglePause;
        // A new game, which also ends a pause.
        std::function<void()> newGame;
        std::function<void()> toggleFullScreen;
        std::function<void()> leaveFullScreen;
        std::function<void()> toggleMute;
        std::function<void()> watchFastest;
    };

    // `time` says whether the game is paused; it must outlive this.
    ExtraKeys(const PausableTime& time, Actions actions);

    // Whether `key` is one of the keys read here.
    bool binds(std::string_view key) const;

    // A key pressed on the game window, with the text it types. A key read
    // here types nothing; any other key's text goes on as by type().
    void press(std::string_view key, bool autoRepeat, std::u32string_view text);

    // Characters typed on the game window (also an input method's). Control
    // codes never reach the game, nor anything but q while paused.
    void type(std::u32string_view text);

    bool paused() const { return time_.paused(); }

private:
    struct Binding {
        std::string_view key;
        // Whether the keyboard's auto-repeat of a held key acts again.
        bool repeats;
        bool actsWhilePaused;
        std::function<void()> action;
    };

    const Binding* find(std::string_view key) const;

    const PausableTime& time_;
    Actions actions_;
    std::vector<Binding> bindings_;
};

} // namespace zardavi
