// The game's sound effects, rendered by tools/synth and built into the program.
#pragma once

#include "game/Cue.h"

#include <cstdint>
#include <span>

namespace zardavi {

inline constexpr int kSampleRate = 48000;

// The rendered effect for a cue, 48 kHz mono samples; empty for none.
std::span<const std::int16_t> soundFor(Cue cue);

} // namespace zardavi
