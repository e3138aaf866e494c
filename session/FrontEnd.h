// What a game session asks of whatever shows it: the real windows, or the
// replay bed standing in for them. Called only from the session's entry
// points, one at a time.
#pragma once

namespace zardavi {

struct GameRecord;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The game window closes, which ends the program. The session has
    // stopped its timers already: nothing ticks after this.
    virtual void closeGameWindow() = 0;
    // The information window, in front and active; the game runs on behind it.
    virtual void showInfoWindow() = 0;
    // The game window keeps its top-left corner at the screen's.
    virtual void resizeGameWindow(int width, int height) = 0;

    // The keys beyond the game's own that act on the windows and the sound.
    virtual void toggleFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    virtual void toggleMute() = 0;
    // v: the replay of the fastest victory, watched over the paused game.
    virtual void watchFastestVictory() = 0;
    // The game was paused or goes on again: what must stop with it stops.
    virtual void pausedChanged(bool paused) = 0;
    // A game's record is complete: the game ended, was left for a new one,
    // or the program is closing.
    virtual void gameRecorded(const GameRecord& record) = 0;
    // F2's new game has begun: what was shown of the last one's end goes.
    virtual void newGameBegun() = 0;
};

} // namespace zardavi
