// Steady steering, for a player who chose it over the desktop's repeat: a
// held steering key steps at once and then at the game's own steady beat,
// with no repeat delay; every key held steps on the same beat, so two make a
// diagonal; a release stops its key at once. The steps are the design's
// characters (w, a, s, d), handed on to be typed, so the rules, the record
// and a replay see nothing but typing.
#pragma once

#include "time/Clock.h"

#include <array>
#include <functional>
#include <optional>

namespace zardavi {

class SteadySteering {
public:
    // A step every this long while a key is held: the pace of X's usual
    // repeat, without its delay.
    static constexpr Micros kBeat = 40'000;

    // `step` types one of w, a, s, d.
    explicit SteadySteering(std::function<void(char32_t)> step);

    // A steering key went down (its character, w, a, s or d) or up. A key
    // already held is not pressed again: the desktop's repeats are no steps.
    void press(char32_t character, Micros now);
    void release(char32_t character);
    // Every key let go at once, as when the window loses the keyboard.
    void releaseAll();

    // The beat's steps due by now: one each for the keys held, however
    // late, never a burst to catch up.
    void tick(Micros now);
    // When tick has something to do next; none while no key is held.
    std::optional<Micros> nextDue() const;
    bool held(char32_t character) const;

private:
    static constexpr std::array<char32_t, 4> kCharacters = {U'w', U'a', U's', U'd'};
    static std::optional<std::size_t> indexOf(char32_t character);

    std::function<void(char32_t)> step_;
    std::array<bool, kCharacters.size()> held_{};
    Micros due_ = 0;
};

} // namespace zardavi
