#include "sound/Synth.h"

#include "sound/PolyBlep.h"

#include <cmath>
#include <numbers>

namespace zardavi {
namespace {

constexpr float kRate = 48000;
// Below this share of its top the voice is let go of: -50 dB of a voice that
// is itself a few of a mix, under the player's volume, which is far under
// anything heard, and a dying tail that is not rendered costs nothing.
constexpr float kGone = 3e-3F;

float perFrame(float seconds)
{
    return std::exp(-1 / (seconds * kRate));
}

// The one-pole low-pass filter's coefficient for a cut-off in Hz.
float lowPass(float hertz)
{
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * std::min(hertz, kRate / 4) / kRate);
}

float saw(float phase, float step)
{
    return 2 * phase - 1 - polyBlep(phase, step);
}

float advance(float phase, float step)
{
    phase += step;
    return phase >= 1 ? phase - 1 : phase;
}

struct Shape {
    float attack;  // seconds to the top
    float decay;   // seconds, the time constant towards the sustain
    float sustain; // level while held, of the top
    float release; // seconds, the time constant once let go
};

Shape shapeOf(Instrument instrument)
{
    switch (instrument) {
    case Instrument::Bass: return {0.008F, 0.4F, 0.55F, 0.15F};
    case Instrument::Pad: return {0.7F, 1.2F, 0.8F, 0.3F};
    case Instrument::Pluck: return {0.003F, 0.16F, 0, 0.06F};
    case Instrument::Bell: return {0.002F, 0.8F, 0, 0.35F};
    case Instrument::Drum: return {0.002F, 0.22F, 0, 0.08F};
    case Instrument::Tick: return {0.001F, 0.025F, 0, 0.015F};
    }
    return {0.01F, 0.1F, 0, 0.1F};
}

} // namespace

SineTable::SineTable()
{
    for (std::size_t i = 0; i <= kSize; ++i)
        values_[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSize));
}

void SynthVoice::start(Instrument instrument, int key, float level, std::uint32_t gate)
{
    const Shape shape = shapeOf(instrument);
    const float hertz = 440 * std::exp2(static_cast<float>(key - 69) / 12);
    const float step = hertz / kRate;
    instrument_ = instrument;
    stage_ = Stage::Attack;
    level_ = level;
    // From where it stands: a voice taken over mid-note rises from there.
    rise_ = 1 / (shape.attack * kRate);
    decay_ = perFrame(shape.decay);
    sustain_ = shape.sustain;
    releaseBy_ = perFrame(shape.release);
    gate_ = gate;
    sweep_ = 1;
    noise_ = 0x9E3779B9U ^ static_cast<std::uint32_t>(key);
    switch (instrument) {
    case Instrument::Bass:
        step_ = {step, step * 1.003F};
        cutoff_ = lowPass(hertz * 5);
        break;
    case Instrument::Pad:
        // Two saws a little apart: the slow beat between them is the pad's
        // breath.
        step_ = {step * 1.0035F, step * 0.9965F};
        cutoff_ = lowPass(1100);
        break;
    case Instrument::Pluck:
        step_ = {step, 0};
        cutoff_ = lowPass(1600);
        break;
    case Instrument::Bell:
        // A modulator at 3.5 times the pitch: the partials of struck metal,
        // not of a string.
        step_ = {step, step * 3.5F};
        break;
    case Instrument::Drum:
        step_ = {step, 0};
        cutoff_ = lowPass(600);
        break;
    case Instrument::Tick:
        cutoff_ = lowPass(5000);
        break;
    }
    keep_ = 1 - cutoff_;
}

void SynthVoice::release()
{
    if (stage_ == Stage::Off)
        return;
    stage_ = Stage::Release;
    releaseBy_ = perFrame(0.03F);
}

inline float SynthVoice::nextEnvelope()
{
    if (gate_ > 0 && --gate_ == 0 && stage_ != Stage::Release)
        stage_ = Stage::Release;
    switch (stage_) {
    case Stage::Attack:
        envelope_ += rise_;
        if (envelope_ >= 1) {
            envelope_ = 1;
            stage_ = Stage::Decay;
        }
        break;
    case Stage::Decay:
        envelope_ = sustain_ + (envelope_ - sustain_) * decay_;
        if (sustain_ == 0 && envelope_ < kGone)
            stage_ = Stage::Off;
        break;
    case Stage::Release:
        envelope_ *= releaseBy_;
        if (envelope_ < kGone)
            stage_ = Stage::Off;
        break;
    case Stage::Off:
        break;
    }
    if (stage_ == Stage::Off)
        envelope_ = 0;
    return envelope_ * level_;
}

template <typename Oscillator>
void SynthVoice::run(std::span<float> out, const Oscillator& oscillator)
{
    // Said to stand apart from the voice: else, for all the compiler knows,
    // a frame written could be one of the voice's own floats, and each would
    // be written back and read again every frame instead of kept in a
    // register.
    float* __restrict frames = out.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (stage_ == Stage::Off)
            return;
        const float gain = nextEnvelope();
        frames[i] += oscillator() * gain;
    }
}

void SynthVoice::render(const SineTable& sine, std::span<float> out)
{
    switch (instrument_) {
    case Instrument::Bass:
    case Instrument::Pad:
        // Two saws a little apart through two low-passes: the bass's filter
        // follows its pitch, the pad's stands still.
        run(out, [&] {
            const float value = saw(phase_[0], step_[0]) + saw(phase_[1], step_[1]);
            phase_[0] = advance(phase_[0], step_[0]);
            phase_[1] = advance(phase_[1], step_[1]);
            low1_ = keep_ * low1_ + cutoff_ * value;
            low2_ = keep_ * low2_ + cutoff_ * low1_;
            return low2_ * 0.5F;
        });
        break;
    case Instrument::Pluck:
        run(out, [&] {
            // A square: a saw less the same saw half a period on.
            const float later = phase_[0] < 0.5F ? phase_[0] + 0.5F : phase_[0] - 0.5F;
            const float value = saw(phase_[0], step_[0]) - saw(later, step_[0]);
            phase_[0] = advance(phase_[0], step_[0]);
            low1_ = keep_ * low1_ + cutoff_ * value;
            return low1_ * 0.5F;
        });
        break;
    case Instrument::Bell:
        run(out, [&] {
            float carrier = phase_[0] + 0.25F * envelope_ * sine.at(phase_[1]);
            carrier -= std::floor(carrier);
            phase_[0] = advance(phase_[0], step_[0]);
            phase_[1] = advance(phase_[1], step_[1]);
            return sine.at(carrier);
        });
        break;
    case Instrument::Drum:
        run(out, [&] {
            sweep_ *= 0.99995F;
            const float value = sine.at(phase_[0]);
            const float bend = sweep_ * sweep_;
            phase_[0] = advance(phase_[0], step_[0] * (1 + 1.5F * bend * bend));
            low1_ = keep_ * low1_ + cutoff_ * value;
            return low1_;
        });
        break;
    case Instrument::Tick:
        run(out, [&] {
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            const float white = static_cast<float>(noise_) / 2147483648.0F - 1;
            low1_ = keep_ * low1_ + cutoff_ * white;
            return white - low1_;
        });
        break;
    }
}

} // namespace zardavi
