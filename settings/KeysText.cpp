/*
 * Turns the bound keys and pad buttons into text for the player. The lines come from walking
 * allActions and then allPadActions, comparing what is set with the defaults and skipping what is
 * equal, so unchanged settings give an empty list. Key names go through keyForPlayer, while button
 * names are shown as stored.
 */
#include "settings/KeysText.h"

#include "text/Translatable.h"
#include "text/Translation.h"

#include <array>
#include <cctype>
#include <utility>

namespace zardavi {

std::string keyForPlayer(std::string_view key)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kInWords = {{
        {"Left", ZARDAVI_TEXT("Keys", "bal nyíl")},
        {"Right", ZARDAVI_TEXT("Keys", "jobb nyíl")},
        {"Up", ZARDAVI_TEXT("Keys", "fel nyíl")},
        {"Down", ZARDAVI_TEXT("Keys", "le nyíl")},
        {"Space", ZARDAVI_TEXT("Keys", "szóköz")},
    }};
    for (const auto& [name, words] : kInWords) {
        if (key == name)
            return translated("Keys", words);
    }
    // A name of one byte is lowered, so "W" becomes "w"; longer names such as "F5" pass through
    // unchanged.
    if (key.size() == 1)
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    return std::string(key);
}

std::vector<std::string> ownKeyLines(const Settings& settings)
{
    std::vector<std::string> lines;
    for (KeyAction action : allActions()) {
        const auto& keys = settings.keysOf(action);
        // The comparison minds the order: "Up W" against the default "W Up" counts as changed and
        // is listed.
        if (keys == defaultKeys(action))
            continue;
        std::string line = actionText(action) + " : ";
        for (std::size_t i = 0; i < keys.size(); ++i)
            line += (i ? ", " : "") + keyForPlayer(keys[i]);
        lines.push_back(line);
    }
    for (PadAction action : allPadActions()) {
        const auto& buttons = settings.buttonsOf(action);
        if (buttons == defaultPadButtons(action))
            continue;
        std::string line = withArguments(translated("Keys", "Játékvezérlő, %1 : "), {padActionText(action)});
        for (std::size_t i = 0; i < buttons.size(); ++i)
            line += (i ? ", " : "") + buttons[i];
        lines.push_back(line);
    }
    return lines;
}

} // namespace zardavi
