// One game as the session heard it, from its setup (the first showing, or
// F2) to its end or the quit: every event in the order handled with its time
// on the game's clock, every reading of the high-resolution counter the
// random draws restart from, and now and then a check of the game's state.
// Played back into a fresh session, it is the same game, tick for tick.
#pragma once

#include "time/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zardavi {

struct RecordedEvent {
    // The session's entry points, and the timers' wake-ups and catch-ups.
    enum class Kind : std::uint8_t { Shown, Restored, Key, Typed, InfoClosed, CloseRequested, Paused, Wake, CatchUp };

    // Microseconds on the game's clock since the record's start.
    Micros at = 0;
    Kind kind = Kind::Wake;
    // Shown: minimised; Key: an auto-repeat; Paused: paused (else resumed).
    bool flag = false;
    // Key and Typed: where their key name and text are in the record.
    std::uint32_t payload = 0;

    bool operator==(const RecordedEvent&) const = default;
};

// A key's name and the text it types, or a typed text alone.
struct RecordedInput {
    std::string key;
    std::u32string text;
    bool operator==(const RecordedInput&) const = default;
};

// The hash of the game's state (game/StateText) once the event at this
// index has been handled.
struct StateCheck {
    std::uint32_t afterEvent = 0;
    std::uint64_t hash = 0;
    bool operator==(const StateCheck&) const = default;
};

// How a record ended.
enum class GameOutcome : std::uint8_t { Victory, ShotDown, CityTaken, Quit, Abandoned };

struct GameRecord {
    std::vector<RecordedEvent> events;
    std::vector<RecordedInput> inputs;
    std::vector<std::uint64_t> readings;
    std::vector<StateCheck> checks;
    GameOutcome outcome = GameOutcome::Abandoned;
    // The game's time at its end, without its pauses.
    Micros duration = 0;
    // How long the record goes on: past the end while the ended game's
    // screen still moved.
    Micros recorded = 0;
    int livesLeft = 0;
    int launches = 0;

    bool operator==(const GameRecord&) const = default;
};

// Longer games are not kept: a record stops growing at this many events
// (at the game's busiest, well over an hour of play).
inline constexpr std::size_t kMostRecordedEvents = 1u << 20;

} // namespace zardavi
