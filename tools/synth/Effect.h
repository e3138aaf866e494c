// An effect: voices laid over each other, brought to a set loudness, faded in
// and out and written as 16-bit samples.
#pragma once

#include "Voice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Effect {
    std::string name;          // the file name without ".wav"
    double loudness = -18;     // the loudest 100 ms, in dB (see Loudness.h)
    std::vector<Voice> voices;
};

// No sample ever goes above this, in dB below full scale, whatever the
// loudness asks: room for the mixer to add effects together.
inline constexpr double kPeakCeiling = -3.5;
// Fades at both ends, so that a sound starts and stops at zero with no click.
inline constexpr double kFadeIn = 0.002;  // seconds
inline constexpr double kFadeOut = 0.006; // seconds

struct Rendered {
    std::vector<std::int16_t> samples;
    bool peakLimited = false; // the ceiling, not the loudness, set its level
};

Rendered render(const Effect& effect);

} // namespace synth
