#include "settings/KeyMap.h"

#include "settings/KeyNames.h"

#include <algorithm>
#include <array>

namespace zardavi {

namespace {

std::optional<KeyAction> holder(const Settings& settings, std::string_view key)
{
    for (KeyAction action : allActions()) {
        const auto& keys = settings.keysOf(action);
        if (std::any_of(keys.begin(), keys.end(), [key](const std::string& k) { return sameKey(k, key); }))
            return action;
    }
    return std::nullopt;
}

} // namespace

KeyMap::KeyMap(const Settings& settings)
    : settings_(settings)
{
}

KeyMap::Press KeyMap::designKey(KeyAction action)
{
    // What the game window hands on for each: the letters with their
    // characters, the rest naming the key alone.
    static const std::array<Press, kActionCount> keys = {{
        {"W", U"w"},
        {"A", U"a"},
        {"S", U"s"},
        {"D", U"d"},
        {"F", U"f"},
        {"P", U"p"},
        {"I", U"i"},
        {"Q", U"q"},
        {"F2", U""},
        {"M", U"m"},
        {"F11", U""},
        {"Esc", U""},
        {"F3", U""},
    }};
    return keys[static_cast<std::size_t>(action)];
}

std::optional<KeyAction> KeyMap::actionOf(std::string_view key) const
{
    return holder(settings_, key);
}

std::optional<KeyMap::Press> KeyMap::translate(std::string_view key, std::u32string_view text) const
{
    const Press asPressed{std::string(key), std::u32string(text)};
    if (key.empty())
        return asPressed;
    static const Settings design;
    const std::optional<KeyAction> chosen = holder(settings_, key);
    const std::optional<KeyAction> designed = holder(design, key);
    // A key doing what it does in the design goes on as it came, so the
    // design's keys are recorded as they always were.
    if (chosen == designed)
        return asPressed;
    if (chosen)
        return designKey(*chosen);
    return std::nullopt;
}

} // namespace zardavi
