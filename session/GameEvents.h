// Everything that can happen to a game from outside, as a window reports it.
// The game session is what hears it in the game; a test may stand in.
#pragma once

#include <string_view>

namespace zardavi {

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // The game window was shown for the first time (`minimised` when the
    // program started so), or left the minimised state.
    virtual void windowShown(bool minimised) = 0;
    virtual void windowRestored() = 0;
    // A key pressed on the game window, named as Qt's QKeySequence writes it
    // in portable text ("P", "Left", "F2"), with the text it types.
    virtual void keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text) = 0;
    // Text committed on the game window by an input method.
    virtual void typed(std::u32string_view text) = 0;
    // The information window was hidden, in whatever way.
    virtual void infoWindowClosed() = 0;
    // The desktop asks the game window to close: as q does.
    virtual void closeRequested() = 0;
};

} // namespace zardavi
