// How loud a sound is, the way the effects are balanced against each other:
// weighted as broadcast loudness meters weigh it (ITU-R BS.1770's K-weighting:
// the lows count less, the presence region a little more), over a short
// window, at its loudest. Samples are in floating point, full scale at ±1.
#pragma once

#include <span>

namespace synth {

// The window over which loudness is taken: about what the ear integrates.
inline constexpr double kLoudnessWindow = 0.1; // seconds

// The weighted RMS of the loudest window, in dB: near 0 for a full-scale
// square wave at 1 kHz.
double loudestDb(std::span<const double> samples);
// The largest magnitude, in dB below full scale.
double peakDb(std::span<const double> samples);

} // namespace synth
