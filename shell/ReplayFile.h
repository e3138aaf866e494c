// A game's record as a replay file (.zardavi-replay): lines of text, written
// and read here alone. docs/replays.md describes the format. Reading trusts
// nothing: a file from a newer version, cut short, corrupted or made to
// hurt (huge counts, times going backwards, events the game never makes)
// is refused with the line it went wrong on, within the bounds below.
#pragma once

#include "shell/GameRecord.h"
#include "text/Translatable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace zardavi {

// What a replay file holds besides the record itself.
struct ReplayHeader {
    // The game's version that recorded it.
    std::string gameVersion;
    // When the game was played, as the player's clock said (ISO 8601, UTC).
    std::string date;
    bool operator==(const ReplayHeader&) const = default;
};

struct Replay {
    ReplayHeader header;
    GameRecord record;
    bool operator==(const Replay&) const = default;
};

// The format this game writes, and the newest it reads.
inline constexpr int kReplayFormat = 1;
// The largest file read at all: well above the longest game a record holds.
inline constexpr std::size_t kMostReplayBytes = 64u << 20;

// Why a file longer than kMostReplayBytes is not read.
inline constexpr const char* kLongerThanAnyReplay =
    ZARDAVI_TEXT("ReplayFile", "hosszabb bármely visszajátszásnál, amelyet a játék ír");

std::string writeReplay(const Replay& replay);

// The replay, or why not, in a few words of the player's language with the
// line.
std::variant<Replay, std::string> readReplay(std::string_view text);

} // namespace zardavi
