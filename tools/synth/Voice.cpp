/*
 * Renders one voice a sample at a time: an oscillator driven by a running count of cycles, then
 * the optional filters, then envelope and level. The cycle count, filters and noise carry state
 * from one sample to the next, so samples must be made in order from the first. The voice's `at`
 * plays no part here.
 */
#include "Voice.h"

#include "Noise.h"
#include "sound/PolyBlep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

using zardavi::polyBlep;

constexpr double kTwoPi = 2 * std::numbers::pi;
// How many fresh values a noise voice draws per period of its frequency.
constexpr int kNoiseSteps = 32;

// Takes t down stage by stage, so each test sees the time since its own stage began. An attack or
// sustain of 0 is passed over before its division is reached.
double envelope(const Voice& v, double t)
{
    if (t < v.attack)
        return t / v.attack;
    t -= v.attack;
    // With punch 0.5 the hold starts at 1.5, is at 1.25 halfway and meets the fall at 1.
    if (t < v.sustain)
        return 1 + v.punch * (1 - t / v.sustain);
    t -= v.sustain;
    const double left = std::max(0.0, 1 - t / v.decay);
    // A squared fall sounds like a natural fade and still reaches zero.
    return left * left;
}

// A one-pole low-pass; two in a row fall off at 12 dB an octave.
struct LowPass {
    double y = 0;
    double run(double x, double cutoff)
    {
        const double a = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
        y += a * (x - y);
        return y;
    }
};

struct HighPass {
    double y = 0, previous = 0;
    double run(double x, double cutoff)
    {
        const double rc = 1 / (kTwoPi * cutoff);
        const double a = rc / (rc + 1.0 / kSampleRate);
        y = a * (y + x - previous);
        previous = x;
        return y;
    }
};

} // namespace

std::vector<double> render(const Voice& v)
{
    const auto length = static_cast<std::size_t>(std::ceil((v.attack + v.sustain + v.decay) * kSampleRate));
    std::vector<double> out(length);
    painter::Rng rng(v.noiseStream);
    double cycles = 0;
    long long noiseStep = 0;
    double noise = rng.range(-1, 1);
    LowPass low1, low2;
    HighPass high;

    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double f = v.frequency * std::exp2(v.slide * t);
        if (v.vibratoDepth > 0 && t > v.vibratoDelay)
            f *= std::exp2(v.vibratoDepth / 12 * std::sin(kTwoPi * v.vibratoRate * (t - v.vibratoDelay)));
        f = std::clamp(f, 20.0, 20000.0);
        const double step = f / kSampleRate;
        const double phase = cycles - std::floor(cycles);

        double x = 0;
        switch (v.wave) {
        case Wave::Square:
            // Both jumps are smoothed: the rise at phase 0, and the fall by shifting the phase so
            // that v.duty lands on 0.
            x = (phase < v.duty ? 1.0 : -1.0) + polyBlep(phase, step)
                - polyBlep(std::fmod(phase + 1 - v.duty, 1.0), step);
            break;
        case Wave::Saw:
            x = 2 * phase - 1 - polyBlep(phase, step);
            break;
        case Wave::Triangle:
            x = 1 - 4 * std::abs(phase - 0.5);
            break;
        case Wave::Sine:
            x = std::sin(kTwoPi * phase);
            break;
        case Wave::Noise: {
            // At 440 Hz the count moves on 14080 times a second, so a value is held for three or
            // four samples.
            const auto now = static_cast<long long>(cycles * kNoiseSteps);
            if (now != noiseStep) {
                noiseStep = now;
                noise = rng.range(-1, 1);
            }
            x = noise;
            break;
        }
        }
        // Summing steps, rather than multiplying f by t, keeps the phase continuous while the
        // pitch moves.
        cycles += step;

        if (v.lowPass > 0) {
            const double cutoff = std::clamp(v.lowPass * std::exp2(v.lowPassSlide * t), 20.0, 20000.0);
            x = low2.run(low1.run(x, cutoff), cutoff);
        }
        if (v.highPass > 0)
            x = high.run(x, v.highPass);
        out[i] = x * envelope(v, t) * v.level;
    }
    return out;
}

} // namespace synth
