// A gamepad without hardware: SDL's virtual joystick, laid out as a game
// controller, which the game finds as it finds a pad plugged in. The test
// holds its own reference to SDL's joystick part, so the pad outlives the
// game stopping SDL when it sees no pad.
#pragma once

#include "pad/VirtualPadDesc.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace zardavi {

// How long a test waits for SDL to see a pad come, go or move, in ms.
inline constexpr int kDeadline = 10'000;

class VirtualPad {
public:
    VirtualPad()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
            throw std::runtime_error(SDL_GetError());
        plugIn();
    }
    ~VirtualPad()
    {
        pullOut();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void plugIn()
    {
        const SDL_VirtualJoystickDesc desc = virtualPadDesc("Zardavi test pad");
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0)
            throw std::runtime_error(SDL_GetError());
        joystick_ = SDL_JoystickOpen(index_);
        if (!joystick_)
            throw std::runtime_error(SDL_GetError());
    }

    void pullOut()
    {
        if (!joystick_)
            return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

    // Takes effect at the game's next look at the pads.
    void press(SDL_GameControllerButton button, bool down = true) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
    void release(SDL_GameControllerButton button) { press(button, false); }
    void tilt(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace zardavi
