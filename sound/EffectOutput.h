// Where the game's effects and its music go to be heard: the sound server
// in the program, a recorder in the tests.
#pragma once

#include <cstdint>
#include <span>

namespace zardavi {

class EffectOutput {
public:
    virtual ~EffectOutput() = default;
    // Starts talking to the sound server, without waiting for it.
    virtual void connect() = 0;
    virtual void play(std::span<const std::int16_t> sound) = 0;
    // Silences whatever effect sounds now.
    virtual void stop() = 0;
    // The music from the top, held or not as it was.
    virtual void startMusic() = 0;
    // Held, the music falls silent and waits where it stands; let go, it
    // goes on from there.
    virtual void holdMusic(bool held) = 0;
    // The music dies away over a few seconds, and rests until started again.
    virtual void fadeOutMusic() = 0;
    // Each a gain from 0 to 1.
    virtual void setVolumes(float music, float effects) = 0;
};

} // namespace zardavi
