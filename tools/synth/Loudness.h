// How loud a sound is, the way the effects are balanced against each other.
// Samples are in floating point, full scale at ±1.
#pragma once

#include <span>

namespace synth {

// The window over which loudness is taken: about what the ear integrates.
inline constexpr double kLoudnessWindow = 0.1; // seconds

// The RMS of the loudest window, in dB below a full-scale square.
double loudestRmsDb(std::span<const double> samples);
// The largest magnitude, in dB below full scale.
double peakDb(std::span<const double> samples);

} // namespace synth
