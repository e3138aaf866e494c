#include "Loudness.h"

#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace synth {

namespace {

double toDb(double amplitude)
{
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of K-weighting, with the coefficients the standard gives
// for 48 kHz: a shelf up by 4 dB above 1.5 kHz, and a high-pass near 40 Hz.
std::vector<double> kWeighted(std::span<const double> samples)
{
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    std::vector<double> out;
    out.reserve(samples.size());
    for (double x : samples)
        out.push_back(highPass.run(shelf.run(x)));
    return out;
}

} // namespace

double loudestDb(std::span<const double> input)
{
    static_assert(kSampleRate == 48000, "the weighting's coefficients are for 48 kHz");
    const std::vector<double> samples = kWeighted(input);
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
