// Mixes the effects that sound at once into one stream of 48 kHz mono
// samples. Plain C++ with no clock of its own: the output asks for the next
// frames and the mixer counts time in the frames it has rendered, so the same
// calls give the same samples on a test's virtual clock as on the server's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zardavi {

class Mixer {
public:
    // After this many frames of nothing but silence the output may cork:
    // about a second at 48 kHz.
    static constexpr std::size_t kIdleAfterFrames = 48000;
    // Effects sounding together at most; a new one past that takes the
    // place of the one that started first.
    static constexpr std::size_t kMaxVoices = 16;

    // Starts an effect with the next rendered frame. The samples must outlive
    // the effect: the sounds are embedded in the program.
    void play(std::span<const std::int16_t> sound);
    // Fills 'out' with the next frames: every sounding effect added,
    // clamped to 16 bits. Allocates nothing, however many frames are asked
    // for: it runs on the sound thread.
    void render(std::span<std::int16_t> out);
    // Drops every sounding effect, as when the game falls silent.
    void stop();

    // Some effect still has frames to render.
    bool sounding() const { return !voices_.empty(); }
    // Nothing has sounded for kIdleAfterFrames rendered frames: what the
    // output still asks for is silence.
    bool idle() const { return voices_.empty() && silentFrames_ >= kIdleAfterFrames; }

private:
    // Frames summed at a time, in a buffer of the mixer's own.
    static constexpr std::size_t kChunkFrames = 1024;

    struct Voice {
        std::span<const std::int16_t> sound;
        std::size_t position = 0;
    };

    void renderChunk(std::span<std::int16_t> out);

    std::vector<Voice> voices_;
    std::array<std::int32_t, kChunkFrames> sum_{};
    std::size_t silentFrames_ = kIdleAfterFrames;
};

} // namespace zardavi
