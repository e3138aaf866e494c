// A front end with no windows and no sound, for a test that runs a game
// session's timers or rules without watching what they ask of the windows.
#pragma once

#include "shell/FrontEnd.h"

namespace zardavi {

struct NoWindows final : FrontEnd {
    void closeGameWindow() override {}
    void showInfoWindow() override {}
    void resizeGameWindow(int, int) override {}
    void toggleFullScreen() override {}
    void leaveFullScreen() override {}
    void toggleMute() override {}
    void watchFastestVictory() override {}
    void newGameBegun() override {}
    void pausedChanged(bool) override {}
    void gameRecorded(const GameRecord&) override {}
};

} // namespace zardavi
