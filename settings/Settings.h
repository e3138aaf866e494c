// What the player may choose, kept between runs in zardavi.conf: the keys of
// each action, how steering repeats, the game's speed, the pause when the
// game loses the keyboard, the language of its texts, and the sound. Each
// has the design's behaviour as its default, so a player who never chooses
// plays the design's game.
#pragma once

#include "settings/Languages.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

// Everything a key can be given to: the game's own keys, then the further
// keys. The order is the file's, the information window's and --help's.
enum class KeyAction : std::size_t {
    Forward,
    Left,
    Back,
    Right,
    Launch,
    Pause,
    Info,
    Quit,
    NewGame,
    Mute,
    FullScreen,
    LeaveFullScreen,
    // The settings window, which the front end opens itself: no game event.
    OpenSettings,
};
inline constexpr std::size_t kActionCount = 13;

// Each action may have this many keys at most.
inline constexpr std::size_t kKeysPerAction = 2;

// The action's entry in [controls].
std::string_view actionEntry(KeyAction action);
// What the action does, in the player's language.
std::string actionText(KeyAction action);
// The keys it has by default, as QKeySequence spells them ("W", "Up").
const std::vector<std::string>& defaultKeys(KeyAction action);

// What a pad's buttons can be given in the game window, in [pad].
enum class PadAction : std::size_t { Launch, Pause, Info };
inline constexpr std::size_t kPadActionCount = 3;
std::string_view padActionEntry(PadAction action);
std::string padActionText(PadAction action);
// A, Start and Back, by the names of SDL's pad layout.
const std::vector<std::string>& defaultPadButtons(PadAction action);
std::array<PadAction, kPadActionCount> allPadActions();
// The button's name as the layout spells it (A, B, X, Y, Start, Back), or
// empty for none such; any case.
std::string padButtonName(std::string_view written);

enum class Steering {
    // The desktop's auto-repeat, as the design has it.
    Desktop,
    // A step at once, then the game's own steady rate while held.
    Steady,
};

struct Settings {
    std::array<std::vector<std::string>, kActionCount> keys;
    std::array<std::vector<std::string>, kPadActionCount> padButtons;
    Steering steering = Steering::Desktop;
    // Percent of the design's pace: 100, 75 or 50.
    int speed = 100;
    bool pauseWhenInactive = false;
    // One of kLanguages' codes: Hungarian, the game's own, whatever the
    // desktop's language.
    std::string language{kOwnLanguage};
    bool muted = false;
    // The music's and the effects' volumes, in whole percent: the music
    // under the effects, where it accompanies them without covering them.
    int music = kDefaultMusic;
    int effects = kDefaultEffects;

    static constexpr int kDefaultMusic = 60;
    static constexpr int kDefaultEffects = 100;

    Settings();
    const std::vector<std::string>& keysOf(KeyAction action) const { return keys[static_cast<std::size_t>(action)]; }
    std::vector<std::string>& keysOf(KeyAction action) { return keys[static_cast<std::size_t>(action)]; }
    const std::vector<std::string>& buttonsOf(PadAction action) const
    {
        return padButtons[static_cast<std::size_t>(action)];
    }
    std::vector<std::string>& buttonsOf(PadAction action) { return padButtons[static_cast<std::size_t>(action)]; }
    bool operator==(const Settings&) const = default;
};

// Every action, in order.
std::array<KeyAction, kActionCount> allActions();

// The speeds a player may choose, in percent.
inline constexpr std::array<int, 3> kSpeeds = {100, 75, 50};

} // namespace zardavi
