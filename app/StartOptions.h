// What the command line asks of the game's start: for now only
// "--fullscreen", to start in full screen.
#pragma once

#include <cstring>

namespace zardavi {

inline bool startsInFullScreen(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fullscreen") == 0)
            return true;
    return false;
}

} // namespace zardavi
