/*
 * Holds the fixed tables of key and pad actions, with their entry names, labels and defaults, and
 * fills a new Settings from them. The lookups index a table by the action's enum value, so the
 * order of the rows has to match the order of the enumerators. The tables are built on first use
 * and live until the program ends, so the references and views handed out stay valid.
 */
#include "shell/Settings.h"

#include <algorithm>
#include <cctype>

namespace zardavi {

namespace {

struct ActionInfo {
    std::string_view entry;
    std::string_view text;
    std::vector<std::string> keys;
};

// The design's keys first, then the further keys, each as the game reads
// them today: a player who keeps the defaults plays the design's game.
const std::array<ActionInfo, kActionCount>& table()
{
    // A missing row would still compile and leave an empty one at the end, because the array's
    // size is fixed by kActionCount.
    static const std::array<ActionInfo, kActionCount> actions = {{
        {"forward", "Előre", {"W", "Up"}},
        {"left", "Balra", {"A", "Left"}},
        {"back", "Hátra", {"S", "Down"}},
        {"right", "Jobbra", {"D", "Right"}},
        {"launch", "Rakéta", {"F", "Space"}},
        {"pause", "Szünet", {"P"}},
        {"info", "Információ", {"I"}},
        {"quit", "Kilépés", {"Q"}},
        {"newGame", "Új játék", {"F2"}},
        {"mute", "Hang ki / be", {"M"}},
        {"fullScreen", "Teljes képernyő", {"F11"}},
        {"leaveFullScreen", "Ki a teljes képernyőből", {"Esc"}},
        {"settings", "Beállítások", {"F3"}},
    }};
    return actions;
}

const ActionInfo& info(KeyAction action)
{
    return table()[static_cast<std::size_t>(action)];
}

struct PadActionInfo {
    std::string_view entry;
    std::string_view text;
    std::vector<std::string> buttons;
};

const std::array<PadActionInfo, kPadActionCount>& padTable()
{
    static const std::array<PadActionInfo, kPadActionCount> actions = {{
        {"launch", "Rakéta", {"A"}},
        {"pause", "Szünet", {"Start"}},
        {"info", "Információ", {"Back"}},
    }};
    return actions;
}

} // namespace

std::string_view padActionEntry(PadAction action)
{
    return padTable()[static_cast<std::size_t>(action)].entry;
}

std::string_view padActionText(PadAction action)
{
    return padTable()[static_cast<std::size_t>(action)].text;
}

const std::vector<std::string>& defaultPadButtons(PadAction action)
{
    return padTable()[static_cast<std::size_t>(action)].buttons;
}

std::array<PadAction, kPadActionCount> allPadActions()
{
    // Listed by hand, so a further pad action needs an entry here as well as a row in padTable.
    return {PadAction::Launch, PadAction::Pause, PadAction::Info};
}

// Gives the button's own spelling whatever the case: "start" becomes "Start". An unknown or empty
// name gives an empty string.
std::string padButtonName(std::string_view written)
{
    for (std::string_view name : {"A", "B", "X", "Y", "Start", "Back"}) {
        // With both ends given, texts of different length never match, so "St" is not taken for
        // "Start". The casts matter because tolower is undefined for negative values.
        if (std::equal(name.begin(), name.end(), written.begin(), written.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return std::string(name);
    }
    return {};
}

std::string_view actionEntry(KeyAction action)
{
    return info(action).entry;
}

std::string_view actionText(KeyAction action)
{
    return info(action).text;
}

const std::vector<std::string>& defaultKeys(KeyAction action)
{
    return info(action).keys;
}

std::array<KeyAction, kActionCount> allActions()
{
    std::array<KeyAction, kActionCount> actions{};
    for (std::size_t i = 0; i < kActionCount; ++i)
        actions[i] = static_cast<KeyAction>(i);
    return actions;
}

// Goes through every action of both kinds, so a new Settings starts out with the defaults of the
// tables.
Settings::Settings()
{
    for (KeyAction action : allActions())
        keysOf(action) = defaultKeys(action);
    for (PadAction action : allPadActions())
        buttonsOf(action) = defaultPadButtons(action);
}

} // namespace zardavi
