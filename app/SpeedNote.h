// A slowed game's end screen says the speed it was played at, so a result at
// 50 % is never taken for one at full speed: a line at the top of the game
// window, from the end of a game until the next one runs.
#pragma once

#include "shell/GameRecord.h"

#include <QLabel>

namespace zardavi {

class SpeedNote final : public QLabel {
public:
    explicit SpeedNote(QWidget* window);

    // A game was recorded at `percent` of the design's speed: an ending
    // says the speed, unless it was the design's.
    void gameRecorded(const GameRecord& record, int percent);
    // Whether the game's enemy runs again: a new game, whose screen is no
    // end screen.
    void gameRuns(bool running);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The speed said, if any.
    int percent_ = 0;
};

} // namespace zardavi
