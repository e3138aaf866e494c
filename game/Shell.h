// What the game window's handlers ask of the windows around them.
#pragma once

namespace zardavi {

class Shell {
public:
    virtual ~Shell() = default;
    // Closes the game window, which ends the program; no tick follows.
    virtual void closeGameWindow() = 0;
    // Shows the information window in front and active; the game runs on.
    virtual void showInfoWindow() = 0;
    // The game window keeps its top-left corner at the screen's.
    virtual void resizeGameWindow(int width, int height) = 0;
};

} // namespace zardavi
