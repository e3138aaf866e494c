// SDL's virtual joystick laid out as a game controller: what the pad tests
// plug in, and what the game itself plugs in for a memory check of a
// session with a pad (ZARDAVI_TEST_VIRTUAL_PAD, see Gamepad::Options).
#pragma once

#include <SDL2/SDL.h>

namespace zardavi {

inline SDL_VirtualJoystickDesc virtualPadDesc(const char* name)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = name;
    return desc;
}

} // namespace zardavi
