/*
 * Holds the two tables that tie an action to its entry name, its text and its default keys or
 * buttons, and answers the lookups from them. An action's enum value is its row index, so the rows
 * have to stand in the enum's order. The tables are built on first use and then stay, which lets
 * the default lists be handed out by reference. A new Settings copies those lists, so changing its
 * keys leaves the defaults as they are.
 */
#include "settings/Settings.h"

#include "text/Translatable.h"
#include "text/Translation.h"

#include <algorithm>
#include <cctype>

namespace zardavi {

namespace {

struct ActionInfo {
    std::string_view entry;
    // The Hungarian source text, kept untranslated: actionText translates it on each call, so the
    // language in force at that moment decides.
    const char* text;
    std::vector<std::string> keys;
};

// The design's keys first, then the further keys, each as the game reads
// them today: a player who keeps the defaults plays the design's game.
const std::array<ActionInfo, kActionCount>& table()
{
    // A row out of place would give an action another's entry, text and keys: KeyAction::Pause is
    // 5 and reads the sixth row. The default keys must also differ between rows, since
    // settleShared falls back on them to end a clash.
    static const std::array<ActionInfo, kActionCount> actions = {{
        {"forward", ZARDAVI_TEXT("Settings", "Előre"), {"W", "Up"}},
        {"left", ZARDAVI_TEXT("Settings", "Balra"), {"A", "Left"}},
        {"back", ZARDAVI_TEXT("Settings", "Hátra"), {"S", "Down"}},
        {"right", ZARDAVI_TEXT("Settings", "Jobbra"), {"D", "Right"}},
        {"launch", ZARDAVI_TEXT("Settings", "Rakéta"), {"F", "Space"}},
        {"pause", ZARDAVI_TEXT("Settings", "Szünet"), {"P"}},
        {"info", ZARDAVI_TEXT("Settings", "Információ"), {"I"}},
        {"quit", ZARDAVI_TEXT("Settings", "Kilépés"), {"Q"}},
        {"newGame", ZARDAVI_TEXT("Settings", "Új játék"), {"F2"}},
        {"mute", ZARDAVI_TEXT("Settings", "Hang ki / be"), {"M"}},
        {"fullScreen", ZARDAVI_TEXT("Settings", "Teljes képernyő"), {"F11"}},
        {"leaveFullScreen", ZARDAVI_TEXT("Settings", "Ki a teljes képernyőből"), {"Esc"}},
        {"settings", ZARDAVI_TEXT("Settings", "Beállítások"), {"F3"}},
    }};
    return actions;
}

const ActionInfo& info(KeyAction action)
{
    return table()[static_cast<std::size_t>(action)];
}

struct PadActionInfo {
    std::string_view entry;
    const char* text;
    std::vector<std::string> buttons;
};

const std::array<PadActionInfo, kPadActionCount>& padTable()
{
    static const std::array<PadActionInfo, kPadActionCount> actions = {{
        {"launch", ZARDAVI_TEXT("Settings", "Rakéta"), {"A"}},
        {"pause", ZARDAVI_TEXT("Settings", "Szünet"), {"Start"}},
        {"info", ZARDAVI_TEXT("Settings", "Információ"), {"Back"}},
    }};
    return actions;
}

} // namespace

std::string_view padActionEntry(PadAction action)
{
    return padTable()[static_cast<std::size_t>(action)].entry;
}

std::string padActionText(PadAction action)
{
    return translated("Settings", padTable()[static_cast<std::size_t>(action)].text);
}

const std::vector<std::string>& defaultPadButtons(PadAction action)
{
    return padTable()[static_cast<std::size_t>(action)].buttons;
}

std::array<PadAction, kPadActionCount> allPadActions()
{
    // Written out by hand, so a new pad action has to be added here too: a list that is too short
    // still compiles and fills up with value 0, Launch.
    return {PadAction::Launch, PadAction::Pause, PadAction::Info};
}

std::string padButtonName(std::string_view written)
{
    for (std::string_view name : {"A", "B", "X", "Y", "Start", "Back"}) {
        // With both ends given, std::equal compares the lengths too: "start" matches "Start",
        // while "st" and an empty name match nothing.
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

std::string actionText(KeyAction action)
{
    return translated("Settings", info(action).text);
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

Settings::Settings()
{
    for (KeyAction action : allActions())
        keysOf(action) = defaultKeys(action);
    for (PadAction action : allPadActions())
        buttonsOf(action) = defaultPadButtons(action);
}

} // namespace zardavi
