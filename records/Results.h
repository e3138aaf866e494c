// The player's results: how many games, how they ended, and the five
// fastest victories, as text in one small file (see docs/replays.md).
#pragma once

#include "time/Clock.h"
#include "session/GameRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zardavi {

struct Victory {
    // On the game's clock, pauses not counted.
    Micros time = 0;
    int livesLeft = 0;
    int launches = 0;
    // When it was won (ISO 8601, UTC), and its replay's file name.
    std::string date;
    std::string replay;
    bool operator==(const Victory&) const = default;
    // Whether each field is within what the results file reads back.
    bool fits() const;
};

struct Results {
    int games = 0;
    int victories = 0;
    int shotDown = 0;
    int cityTaken = 0;
    // Quit, or left for a new game, before its end.
    int unfinished = 0;
    // Fastest first; at most kFastestKept.
    std::vector<Victory> fastest;
    bool operator==(const Results&) const = default;
};

inline constexpr std::size_t kFastestKept = 5;
// The most the results file counts and holds: what the reader takes.
inline constexpr int kMostGames = 1'000'000'000;
inline constexpr int kMostLives = 99;
inline constexpr Micros kLongestVictory = 86'400'000'000;
// A results file is a few hundred bytes; anything much longer is not one.
inline constexpr std::size_t kMostResultsBytes = 16 * 1024;

// Counts a game that ended so. A victory that is among the fastest takes its
// place there; returns its place (0 for the fastest) and, when it pushed
// another out, that one's replay, which is no longer kept.
struct Counted {
    std::optional<std::size_t> place;
    std::optional<std::string> droppedReplay;
};
Counted count(Results& results, GameOutcome outcome, const Victory& victory);

std::string writeResults(const Results& results);
std::variant<Results, std::string> readResults(std::string_view text);

} // namespace zardavi
