// What a gamepad does in the game, in plain C++ on the time it is given: the
// D-pad and the left stick steer as w, a, s, d do, with a held direction
// repeating as a held key does; the south button launches, Start pauses,
// Back opens the information window, and there south or east closes it and
// Start opens the settings window, in which the pad moves between the
// controls and presses them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zardavi {

// One sample of every pad plugged in, merged: a button counts as pressed
// when it is on any pad.
struct PadSample {
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    // SDL's range, -32768 to 32767; y grows downwards.
    int leftX = 0, leftY = 0;
    bool south = false, east = false, start = false, back = false;
    bool west = false, north = false;
};

// Which buttons launch, pause and open the information window in the game
// window: the player's, A, Start and Back by default. Closing and working
// the game's other windows keeps to south, east and Start, as their own.
struct PadButtons {
    using Button = bool PadSample::*;
    std::vector<Button> launch{&PadSample::south};
    std::vector<Button> pause{&PadSample::start};
    std::vector<Button> info{&PadSample::back};
};

// The pad layout's buttons by the names the settings file and the settings
// window give them.
inline constexpr std::pair<const char*, PadButtons::Button> kPadButtonNames[] = {
    {"A", &PadSample::south}, {"B", &PadSample::east},      {"X", &PadSample::west},
    {"Y", &PadSample::north}, {"Start", &PadSample::start}, {"Back", &PadSample::back},
};

// The stick counts as a direction once it is this far from the middle; worn
// sticks rest a little off it.
constexpr int kStickDeadZone = 8000;

struct KeyRepeat {
    // X's own defaults, used where the desktop tells nothing else.
    long delayMs = 660;
    long intervalMs = 40;
};

class PadControls {
public:
    enum class Focus { Elsewhere, GameWindow, InfoWindow, SettingsWindow };

    // What the pad does in the settings window, as the keyboard would:
    // Backtab and Tab (up and down), the arrows (left and right), Space
    // (south) and Escape (east).
    enum class Move { Previous, Next, Left, Right, Press, Leave };

    struct Actions {
        // The game's own characters: w, a, s, d, f and i.
        std::function<void(char32_t)> type;
        std::function<void()> pause;
        std::function<void()> closeInfo;
        std::function<void()> openSettings = nullptr;
        std::function<void(Move)> moveInSettings = nullptr;
        // Each button pressed there, by its name in the usual layout (A, B,
        // X, Y, Start, Back), before its move: for the player to give it.
        // True when it was taken so, and then the press moves nothing.
        std::function<bool(const char*)> buttonInSettings = nullptr;
    };

    PadControls(Actions actions, KeyRepeat repeat);

    void setButtons(PadButtons buttons) { buttons_ = std::move(buttons); }

    // A new sample at time now (ms); acts on what changed since the last one.
    void take(const PadSample& sample, Focus focus, long now);
    // Repeats the held directions that are due by now.
    void tick(long now);
    // When tick has something to do next, if anything is held.
    std::optional<long> nextDue() const;
    bool anythingHeld() const;

private:
    enum Direction { Up, Left, Down, Right, kDirections };
    struct Held {
        bool held = false;
        bool repeating = false;
        long due = 0;
    };

    void press(Direction direction, long now);
    void moveInSettings(const std::array<bool, 4>& pushed, const std::array<bool, 4>& wasPushed, bool south,
                        bool east);

    Actions actions_;
    KeyRepeat repeat_;
    PadButtons buttons_;
    PadSample last_;
    std::array<Held, kDirections> held_{};
    // Kept across releases, so a direction flickering on and off steps no
    // faster than one held down.
    std::array<std::optional<long>, kDirections> lastStep_{};
};

} // namespace zardavi
