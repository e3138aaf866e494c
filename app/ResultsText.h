// The results and a game's end in the player's words and language: the line under the
// end texts, and the information window's block of best results.
#pragma once

#include "shell/GameRecord.h"
#include "shell/Results.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zardavi {

// A game's time as a player reads it: "1:02,3".
QString playTime(Micros time);

// The line under a game's end texts: a victory's time, whether it is a new
// record (place 0 among the fastest), and how to play again. Empty for a
// game that did not end.
QString endLineFor(const GameRecord& record, std::optional<std::size_t> place);
QString endLineFor(GameOutcome outcome, Micros duration, std::optional<std::size_t> place);

// The information window's block: the fastest victories, then the counts.
QStringList resultsLines(const Results& results);

} // namespace zardavi
