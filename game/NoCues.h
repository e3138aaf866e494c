// A listener for callers that play the rules without sound.
#pragma once

#include "game/Cue.h"

namespace zardavi {

class NoCues final : public CueSink {
public:
    void cue(Cue) override {}
};

// One for all who need none.
inline CueSink& noCues()
{
    static NoCues none;
    return none;
}

} // namespace zardavi
