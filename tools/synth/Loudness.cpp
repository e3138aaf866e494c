#include "Loudness.h"

#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

namespace {

double toDb(double amplitude)
{
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

} // namespace

double loudestRmsDb(std::span<const double> samples)
{
    const auto window = std::min(samples.size(), static_cast<std::size_t>(kLoudnessWindow * kSampleRate));
    if (window == 0)
        return toDb(0);
    // A running sum over every window position: a short sound is judged by
    // its loudest moment wherever it falls.
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i)
        sum += samples[i] * samples[i];
    double loudest = sum;
    for (std::size_t i = window; i < samples.size(); ++i) {
        sum += samples[i] * samples[i] - samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return toDb(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

double peakDb(std::span<const double> samples)
{
    double peak = 0;
    for (double x : samples)
        peak = std::max(peak, std::abs(x));
    return toDb(peak);
}

} // namespace synth
