// One voice of the music's synthesiser: a note of one instrument, from its
// key going down until it has died away. Each instrument is a few
// oscillators (a sine from a table, band-limited saws and squares, noise)
// under an envelope, through a low-pass filter: nothing sampled. Plain C++
// with no allocation: it runs on the sound thread.
#pragma once

#include "sound/Score.h"

#include <array>
#include <cstdint>
#include <span>

namespace zardavi {

// A period of the sine, shared by every voice; built once, off the sound thread.
class SineTable {
public:
    static constexpr std::size_t kSize = 2048;
    SineTable();
    // sin(2π·phase) for a phase from 0 to 1.
    float at(float phase) const
    {
        const float place = phase * kSize;
        const auto index = static_cast<std::size_t>(place);
        const float within = place - static_cast<float>(index);
        return values_[index] + (values_[index + 1] - values_[index]) * within;
    }

private:
    std::array<float, kSize + 1> values_;
};

class SynthVoice {
public:
    // The key goes down now and comes up after `gate` frames.
    void start(Instrument instrument, int key, float level, std::uint32_t gate);
    // Adds the next frames of the note to `out`.
    void render(const SineTable& sine, std::span<float> out);
    // Comes up now and dies away within a fifth of a second, as when the
    // piece starts again from the top: soon gone, but without a click.
    void release();
    bool active() const { return stage_ != Stage::Off; }
    // How loud it is now, to let the quietest go first.
    float loudness() const { return envelope_ * level_; }

private:
    enum class Stage : std::uint8_t { Off, Attack, Decay, Release };

    float nextEnvelope();
    // Each frame of `out` until the note is over: the oscillator's next
    // sample under the envelope.
    template <typename Oscillator>
    void run(std::span<float> out, const Oscillator& oscillator);

    Instrument instrument_ = Instrument::Pad;
    Stage stage_ = Stage::Off;
    float level_ = 0;
    float envelope_ = 0;
    // What the envelope does a frame: the attack's rise, the decay's and
    // the release's factor, the level it decays to.
    float rise_ = 0;
    float decay_ = 0;
    float sustain_ = 0;
    float releaseBy_ = 0;
    std::uint32_t gate_ = 0;
    // Up to two oscillators' phases (0 to 1) and steps a frame.
    std::array<float, 2> phase_{};
    std::array<float, 2> step_{};
    // The drum's falling pitch.
    float sweep_ = 1;
    // The low-pass filters' state and coefficients: each frame keeps
    // `keep_` of what it was and takes `cutoff_` of what comes in (so that
    // a frame waits on one multiply and add of the frame before, not three).
    float low1_ = 0;
    float low2_ = 0;
    float cutoff_ = 1;
    float keep_ = 0;
    std::uint32_t noise_ = 1;
};

} // namespace zardavi
