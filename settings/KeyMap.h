// The player's keys, read before anything else in the game sees a key: a key
// the player gave to an action becomes that action's own key of the design
// (one given to "left" is pressed as an a, typing "a"), and a key of the
// design the player took away from its action does nothing. The rules, the
// further keys and the game's record so see only the design's keys,
// whatever the player chose, and every rule, replay and dump holds.
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

class KeyMap {
public:
    struct Press {
        std::string key;
        std::u32string text;
        bool operator==(const Press&) const = default;
    };

    // The design's keys.
    KeyMap() = default;
    explicit KeyMap(const Settings& settings);

    // What a key pressed on the game window (named as QKeySequence writes
    // it, with the text it types) is pressed as; none for a key that does
    // nothing. A key no action has, by default or by choice, is left as it
    // is.
    std::optional<Press> translate(std::string_view key, std::u32string_view text) const;

    // The action's own key of the design, as translate() gives it.
    static Press designKey(KeyAction action);

    // The action the key has in force, if any.
    std::optional<KeyAction> actionOf(std::string_view key) const;

    const Settings& settings() const { return settings_; }
    // The player chose again: in force from the next key.
    void choose(const Settings& settings) { settings_ = settings; }

private:
    Settings settings_;
};

} // namespace zardavi
