// A front end that shows nothing and asks nothing: for a game played back
// or driven without windows (the replay bed, the watch window, the replay
// tool), each overriding only what it shows.
#pragma once

#include "session/FrontEnd.h"

namespace zardavi {

class SilentFrontEnd : public FrontEnd {
public:
    void closeGameWindow() override {}
    void showInfoWindow() override {}
    void resizeGameWindow(int, int) override {}
    void toggleFullScreen() override {}
    void leaveFullScreen() override {}
    void toggleMute() override {}
    void watchFastestVictory() override {}
    void pausedChanged(bool) override {}
    void gameRecorded(const GameRecord&) override {}
    void newGameBegun() override {}
};

} // namespace zardavi
