// The results and a game's end in the player's words and language: the line under the
// end texts, the note of the speed a slowed game was played at, and the
// information window's block of best results. In UTF-8, for any front end
// to show.
#pragma once

#include "shell/GameRecord.h"
#include "shell/Results.h"

#include <optional>
#include <string>
#include <vector>

namespace zardavi {

// A game's time as a player reads it: "1:02,3".
std::string playTime(Micros time);

// The line under a game's end texts: a victory's time, whether it is a new
// record (place 0 among the fastest), and how to play again. Empty for a
// game that did not end.
std::string endLineFor(const GameRecord& record, std::optional<std::size_t> place);
std::string endLineFor(GameOutcome outcome, Micros duration, std::optional<std::size_t> place);

// Whether a game recorded at `percent` of the design's speed ends on a
// screen that says the speed, so that a result at 50 % is never taken for
// one at full speed: an ending does, unless it was the design's speed.
bool endSaysSpeed(const GameRecord& record, int percent);
// "Sebesség: 50 %".
std::string speedText(int percent);

// The information window's block: the fastest victories, then the counts.
std::vector<std::string> resultsLines(const Results& results);

} // namespace zardavi
