// The pads through SDL's game-controller API, and nothing else of SDL: no
// window, no video, no sound. SDL is loaded only once a pad is there, since
// the library brings some fifty others with it that the game would
// otherwise load at every start.
#pragma once

#include "pad/PadControls.h"

#include <memory>
#include <string>
#include <vector>

struct _SDL_GameController;

namespace zardavi {

struct SdlApi;

class SdlPads {
public:
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";

    // Loads the library (once a run) and starts its game-controller part,
    // with SDL's virtual pad plugged in when asked. On failure gives nothing
    // and says why in problem.
    static std::unique_ptr<SdlPads> start(const char* library, std::string& problem, bool withVirtualPad = false);
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Catches up with the pads plugged in and pulled out, and reads them all.
    PadSample read();
    int padCount() const { return int(open_.size()); }

private:
    explicit SdlPads(const SdlApi& api);

    const SdlApi& sdl_;
    std::vector<_SDL_GameController*> open_;
    // Every device seen, pad or not: SDL never gives an id twice in a run.
    std::vector<int> judged_;
};

} // namespace zardavi
