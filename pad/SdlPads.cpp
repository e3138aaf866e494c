/*
 * Loads SDL with dlopen at run time and reads all its pads as one sample. start resolves the
 * functions, sets the hints, brings up the game-controller subsystem and only then builds an
 * SdlPads, whose destructor closes the pads and stops the subsystem again. Each read refreshes
 * SDL's state, drops unplugged pads, opens new ones and merges what is left. The function table is
 * static and stays loaded between one SdlPads and the next.
 */
#include "pad/SdlPads.h"

#include "pad/VirtualPadDesc.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <dlfcn.h>

namespace zardavi {

// The one list of functions that must be there: it is expanded once to declare the pointers and
// once to resolve them, so a name added here gets both, and loading fails where the library lacks
// it.
#define ZARDAVI_SDL_FUNCTIONS(X)                                                                                     \
    X(SDL_GetError)                                                                                                  \
    X(SDL_SetHint)                                                                                                   \
    X(SDL_InitSubSystem)                                                                                             \
    X(SDL_QuitSubSystem)                                                                                             \
    X(SDL_JoystickEventState)                                                                                        \
    X(SDL_GameControllerEventState)                                                                                  \
    X(SDL_FlushEvents)                                                                                               \
    X(SDL_NumJoysticks)                                                                                              \
    X(SDL_IsGameController)                                                                                          \
    X(SDL_JoystickGetDeviceInstanceID)                                                                               \
    X(SDL_GameControllerOpen)                                                                                        \
    X(SDL_GameControllerClose)                                                                                       \
    X(SDL_GameControllerGetAttached)                                                                                 \
    X(SDL_GameControllerUpdate)                                                                                      \
    X(SDL_GameControllerGetButton)                                                                                   \
    X(SDL_GameControllerGetAxis)

struct SdlApi {
// decltype takes the type from SDL's header without evaluating anything, so the program needs no
// link to SDL. The :: reaches the global function, as the member bears the same name.
#define ZARDAVI_DECLARE(name) decltype(&::name) name = nullptr;
    ZARDAVI_SDL_FUNCTIONS(ZARDAVI_DECLARE)
#undef ZARDAVI_DECLARE
    // Only for the virtual pad, so not needed to play.
    decltype(&::SDL_JoystickAttachVirtualEx) SDL_JoystickAttachVirtualEx = nullptr;
};

namespace {

// Loaded once and kept: SDL is not made to be unloaded from a running program.
const SdlApi* loadApi(const char* library, std::string& problem)
{
    static SdlApi api;
    static const char* loadedFrom = nullptr;
    // The names are compared by text, but only the pointer is kept, so the caller's string has to
    // stay valid between calls.
    if (loadedFrom && std::string_view(loadedFrom) == library)
        return &api;
    // RTLD_NOW makes a library with unresolved functions fail here, where it can be reported, and
    // not at some later call.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        problem = dlerror();
        return nullptr;
    }
    // Filled apart from the cached table and copied over it once complete, so a failure halfway
    // leaves api and loadedFrom as they were.
    SdlApi found;
// Returns from loadApi itself at the first missing name, with that name in problem.
#define ZARDAVI_RESOLVE(name)                                                                                        \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                         \
    if (!found.name) {                                                                                               \
        problem = std::string(library) + ": " #name " not found";                                                   \
        return nullptr;                                                                                              \
    }
    ZARDAVI_SDL_FUNCTIONS(ZARDAVI_RESOLVE)
#undef ZARDAVI_RESOLVE
    found.SDL_JoystickAttachVirtualEx =
        reinterpret_cast<decltype(&::SDL_JoystickAttachVirtualEx)>(dlsym(handle, "SDL_JoystickAttachVirtualEx"));
    api = found;
    loadedFrom = library;
    return &api;
}

// Used for starting and stopping alike: SDL counts the starts of a subsystem, so each successful
// one needs one stop with the same flags.
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER;

} // namespace

std::unique_ptr<SdlPads> SdlPads::start(const char* library, std::string& problem, bool withVirtualPad)
{
    const SdlApi* api = loadApi(library, problem);
    if (!api)
        return nullptr;
    // The game keeps its own signal handling, and decides itself when the
    // pads count (only while its windows are active): SDL has no window to
    // judge that by.
    api->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    api->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The hints come before this, as SDL decides about its signal handlers while it starts.
    if (api->SDL_InitSubSystem(kSubsystems) != 0) {
        problem = api->SDL_GetError();
        return nullptr;
    }
    // The pads are read as they stand on each look: no queue of events that
    // a pad sending nonsense could fill.
    api->SDL_JoystickEventState(SDL_IGNORE);
    api->SDL_GameControllerEventState(SDL_IGNORE);
    if (withVirtualPad) {
        const SDL_VirtualJoystickDesc desc = virtualPadDesc("Zardavi virtual pad");
        if (!api->SDL_JoystickAttachVirtualEx || api->SDL_JoystickAttachVirtualEx(&desc) < 0) {
            problem = "no virtual pad: ";
            problem += api->SDL_JoystickAttachVirtualEx ? api->SDL_GetError() : "SDL has none";
            // No SdlPads exists yet whose destructor would undo the start, so it is undone here,
            // after the error text has been copied.
            api->SDL_QuitSubSystem(kSubsystems);
            return nullptr;
        }
    }
    return std::unique_ptr<SdlPads>(new SdlPads(*api));
}

SdlPads::SdlPads(const SdlApi& api)
    : sdl_(api)
{
}

SdlPads::~SdlPads()
{
    // The pads belong to the subsystem, so they are closed before it stops.
    for (SDL_GameController* pad : open_)
        sdl_.SDL_GameControllerClose(pad);
    sdl_.SDL_QuitSubSystem(kSubsystems);
}

PadSample SdlPads::read()
{
    // With controller events ignored, SDL refreshes nothing by itself: without this call, buttons,
    // axes and the attached state would stay as they were.
    sdl_.SDL_GameControllerUpdate();
    // The predicate also closes the pad, which works because erase_if asks it just once for each
    // element.
    std::erase_if(open_, [this](SDL_GameController* pad) {
        if (sdl_.SDL_GameControllerGetAttached(pad))
            return false;
        sdl_.SDL_GameControllerClose(pad);
        return true;
    });
    const int joysticks = sdl_.SDL_NumJoysticks();
    for (int i = 0; i < joysticks; ++i) {
        // Each device is judged once: whether it is a game controller is a
        // search through SDL's whole mapping database.
        const SDL_JoystickID id = sdl_.SDL_JoystickGetDeviceInstanceID(i);
        // Judged by instance ID, since the index i shifts as devices come and go. A pad plugged in
        // again gets a new ID and is judged afresh.
        if (std::find(judged_.begin(), judged_.end(), id) != judged_.end())
            continue;
        judged_.push_back(id);
        if (sdl_.SDL_IsGameController(i))
            if (SDL_GameController* pad = sdl_.SDL_GameControllerOpen(i))
                open_.push_back(pad);
    }
    // Nothing here polls for events, so whatever SDL still queues would pile up.
    sdl_.SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // With no pad open this goes back as it is, all released and the stick centred, which ends a
    // direction held on a pad just unplugged.
    PadSample sample;
    auto button = [this](SDL_GameController* pad, SDL_GameControllerButton b) {
        return sdl_.SDL_GameControllerGetButton(pad, b) != 0;
    };
    // The value farther from the middle wins with its sign: -12000 and 9000 give -12000, so a pad
    // lying at rest does not mask one in use. On a tie the earlier pad's value stays.
    auto strongest = [](int a, int b) { return std::abs(b) > std::abs(a) ? b : a; };
    for (SDL_GameController* pad : open_) {
        sample.dpadUp |= button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
        sample.dpadDown |= button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        sample.dpadLeft |= button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        sample.dpadRight |= button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        sample.south |= button(pad, SDL_CONTROLLER_BUTTON_A);
        sample.east |= button(pad, SDL_CONTROLLER_BUTTON_B);
        sample.start |= button(pad, SDL_CONTROLLER_BUTTON_START);
        sample.back |= button(pad, SDL_CONTROLLER_BUTTON_BACK);
        sample.west |= button(pad, SDL_CONTROLLER_BUTTON_X);
        sample.north |= button(pad, SDL_CONTROLLER_BUTTON_Y);
        // Each axis is merged by itself, so X can come from one pad and Y from another.
        sample.leftX = strongest(sample.leftX, sdl_.SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        sample.leftY = strongest(sample.leftY, sdl_.SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    }
    return sample;
}

} // namespace zardavi
