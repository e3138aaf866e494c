// Where the game's effects go to be heard: the sound server in the program,
// a recorder in the tests.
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
    // Silences whatever sounds now.
    virtual void stop() = 0;
};

} // namespace zardavi
