// Giving an action its keys, or a pad action its buttons, by pressing them:
// the first pressed replaces what it had, a second joins it (two at most),
// the same button again says one is enough; a key another action has is
// refused, and so is one the game cannot be given.
#pragma once

#include "shell/Settings.h"

#include <string>
#include <string_view>

namespace zardavi {

struct KeyChosen {
    enum class Is {
        // No key the game can be given: press another.
        NoKey,
        // Another action's (or, the second time, this one's): press another.
        Taken,
        // Taken; one more may join it.
        OneMore,
        // The action has its keys.
        Done,
    };
    Is is = Is::Done;
    // For Taken: whose it is, and the key by its name.
    KeyAction takenBy = KeyAction::Forward;
    PadAction takenByPad = PadAction::Launch;
    std::string key;
};

// `pressed` by the name the game window hands keys on, given to `action`
// in `settings`, `taken` being how many were given it since its keys were
// first awaited (counted up here).
KeyChosen chooseKey(Settings& settings, KeyAction action, int& taken, std::string_view pressed);
// A pad's `button`, by its layout's name, given to `action` likewise.
KeyChosen chooseButton(Settings& settings, PadAction action, int& taken, const std::string& button);

} // namespace zardavi
