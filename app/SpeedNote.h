// A slowed game's end screen says the speed it was played at, so a result at
// 50 % is never taken for one at full speed: a line in the top bar, from the
// end of a game until the next one runs.
#pragma once

#include "screen/Notice.h"
#include "shell/GameRecord.h"

namespace zardavi {

class SpeedNote final : public Notice {
public:
    explicit SpeedNote(SceneView& view);

    // A game was recorded at `percent` of the design's speed: an ending
    // says the speed, unless it was the design's.
    void gameRecorded(const GameRecord& record, int percent);
    // Whether the game's enemy runs again: a new game, whose screen is no
    // end screen.
    void gameRuns(bool running);

    // "Sebesség: 50 %", in the player's language.
    static QString speedText(int percent);
};

} // namespace zardavi
