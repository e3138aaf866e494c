/*
 * Changes the settings in place, one press at a time, with `taken` carrying the progress between
 * calls. The caller starts it at 0 and stops at Done; a refused press changes neither the settings
 * nor the count.
 */
#include "shell/KeyChoice.h"

#include "shell/KeyNames.h"

#include <algorithm>
#include <optional>

namespace zardavi {

namespace {

KeyChosen answer(KeyChosen::Is is)
{
    KeyChosen chosen;
    chosen.is = is;
    return chosen;
}

// With two keys per action, a count of 1 asks for one more and 2 is done.
KeyChosen more(int taken)
{
    return answer(taken == static_cast<int>(kKeysPerAction) ? KeyChosen::Is::Done : KeyChosen::Is::OneMore);
}

} // namespace

KeyChosen chooseKey(Settings& settings, KeyAction action, int& taken, std::string_view pressed)
{
    const std::optional<std::string> key = keyName(pressed);
    if (!key)
        return answer(KeyChosen::Is::NoKey);
    for (KeyAction other : allActions()) {
        const auto& keys = settings.keysOf(other);
        // On the first press the action's own keys don't count as taken, since they are about to
        // be replaced. On the second, the key just given does, so pressing it again is refused.
        const bool mine = other == action && taken > 0;
        if ((other != action || mine) && std::find(keys.begin(), keys.end(), *key) != keys.end()) {
            KeyChosen chosen = answer(KeyChosen::Is::Taken);
            chosen.takenBy = other;
            chosen.key = *key;
            return chosen;
        }
    }
    auto& keys = settings.keysOf(action);
    if (taken == 0)
        keys = {*key};
    else
        keys.push_back(*key);
    ++taken;
    return more(taken);
}

KeyChosen chooseButton(Settings& settings, PadAction action, int& taken, const std::string& button)
{
    // Once `taken` is above 0 the first press has put a button here, so front() has something to
    // read. This test must precede the search below, which would call the same button Taken.
    auto& buttons = settings.buttonsOf(action);
    // The same button again: one is enough.
    if (taken > 0 && buttons.front() == button)
        return answer(KeyChosen::Is::Done);
    for (PadAction other : allPadActions()) {
        const auto& theirs = settings.buttonsOf(other);
        if ((other != action || taken > 0) && std::find(theirs.begin(), theirs.end(), button) != theirs.end()) {
            KeyChosen chosen = answer(KeyChosen::Is::Taken);
            chosen.takenByPad = other;
            chosen.key = button;
            return chosen;
        }
    }
    if (taken == 0)
        buttons = {button};
    else
        buttons.push_back(button);
    ++taken;
    return more(taken);
}

} // namespace zardavi
