#include "sound/Mixer.h"

#include <algorithm>
#include <limits>

namespace zardavi {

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
    for (Voice& voice : voices_) {
        const std::size_t frames = std::min(out.size(), voice.sound.size() - voice.position);
        for (std::size_t i = 0; i < frames; ++i)
            sum_[i] += voice.sound[voice.position + i];
        voice.position += frames;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position == voice.sound.size(); });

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
