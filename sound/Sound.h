// The game's cues made heard: each cue the rules report plays its effect,
// unless the player muted the game or it is silenced for a while (paused).
// Nothing is connected before the game's first frame is on screen, and
// nothing at all while muted.
#pragma once

#include "game/Cue.h"
#include "sound/EffectOutput.h"

#include <cstdint>
#include <span>

namespace zardavi {

class Sound final : public CueSink {
public:
    using Lookup = std::span<const std::int16_t> (*)(Cue);

    Sound(EffectOutput& output, Lookup lookup, bool muted);

    void cue(Cue cue) override;

    // The first frame is on screen: from now on the output may connect.
    void start();

    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // While silenced, as while muted, cues play nothing and what sounds stops.
    void setSilenced(bool silenced);

private:
    bool heard() const { return started_ && !muted_ && !silenced_; }

    EffectOutput& output_;
    Lookup lookup_;
    bool muted_;
    bool silenced_ = false;
    bool started_ = false;
};

} // namespace zardavi
