#include "Effect.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Removes what is left of a constant offset (an uneven square has one),
// which would otherwise make the fades themselves thump.
void blockDc(std::vector<double>& x)
{
    constexpr double kCutoff = 20; // Hz
    const double a = 1 / (1 + 2 * std::numbers::pi * kCutoff / kSampleRate);
    double y = 0, previous = 0;
    for (double& s : x) {
        y = a * (y + s - previous);
        previous = s;
        s = y;
    }
}

// A raised-cosine fade: smooth at both of its ends, zero at the edge sample.
double fade(std::size_t fromEdge, double seconds)
{
    const double length = seconds * kSampleRate;
    if (static_cast<double>(fromEdge) >= length)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / length);
}

} // namespace

Rendered render(const Effect& effect)
{
    std::vector<double> mix;
    for (const Voice& v : effect.voices) {
        const std::vector<double> voice = render(v);
        const auto start = static_cast<std::size_t>(std::lround(v.at * kSampleRate));
        if (mix.size() < start + voice.size())
            mix.resize(start + voice.size());
        for (std::size_t i = 0; i < voice.size(); ++i)
            mix[start + i] += voice[i];
    }
    blockDc(mix);

    Rendered out;
    double gainDb = effect.loudness - loudestDb(mix);
    const double ceilingGainDb = kPeakCeiling - peakDb(mix);
    if (ceilingGainDb < gainDb) {
        gainDb = ceilingGainDb;
        out.peakLimited = true;
    }
    const double gain = std::pow(10, gainDb / 20);

    const std::size_t n = mix.size();
    out.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = mix[i] * gain * fade(i, kFadeIn) * fade(n - 1 - i, kFadeOut);
        out.samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(x * 32767), -32767L, 32767L));
    }
    return out;
}

} // namespace synth
