#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zardavi {

Mixer::Mixer()
{
    // Room for every effect at once: starting one allocates nothing.
    voices_.reserve(kMaxVoices);
}

void Mixer::setScore(Score score)
{
    music_.setScore(std::move(score));
}

void Mixer::setEffectsGain(float gain)
{
    effectsGain_ = static_cast<std::int32_t>(std::lround(std::clamp(gain, 0.0F, 1.0F) * (1 << kGainBits)));
}

void Mixer::play(std::span<const std::int16_t> sound)
{
    if (sound.empty())
        return;
    if (voices_.size() == kMaxVoices)
        voices_.erase(voices_.begin());
    voices_.push_back({sound, 0});
}

void Mixer::render(std::span<std::int16_t> out)
{
    for (std::size_t done = 0; done < out.size(); done += kChunkFrames)
        renderChunk(out.subspan(done, std::min(kChunkFrames, out.size() - done)));
}

void Mixer::renderChunk(std::span<std::int16_t> out)
{
    // Added in 32 bits: two loud effects at the same moment go past what 16
    // bits hold, and would wrap round to the other sign without the clamp.
    std::fill_n(sum_.begin(), out.size(), 0);
    // Lowered from the effect's first frame, and back up once the last is over.
    music_.setDucked(!voices_.empty());
    for (Voice& voice : voices_) {
        const std::size_t frames = std::min(out.size(), voice.sound.size() - voice.position);
        for (std::size_t i = 0; i < frames; ++i)
            sum_[i] += voice.sound[voice.position + i] * effectsGain_ >> kGainBits;
        voice.position += frames;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position == voice.sound.size(); });
    if (music_.sounding()) {
        const std::span music(musicSamples_.data(), out.size());
        music_.render(music);
        for (std::size_t i = 0; i < out.size(); ++i)
            sum_[i] += static_cast<std::int32_t>(music[i] * std::numeric_limits<std::int16_t>::max());
    }

    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    std::size_t lastSound = out.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], low, high));
        if (out[i] != 0)
            lastSound = i;
    }
    if (lastSound == out.size())
        silentFrames_ += out.size();
    else
        silentFrames_ = out.size() - 1 - lastSound;
}

void Mixer::stop()
{
    voices_.clear();
}

} // namespace zardavi
