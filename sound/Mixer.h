// Mixes the effects that sound at once and the music under them into one
// stream of 48 kHz mono samples, each at the player's volume; the music
// stands lower while an effect sounds. Plain C++ with no clock of its own: the output asks for the next
// frames and the mixer counts time in the frames it has rendered, so the same
// calls give the same samples on a test's virtual clock as on the server's.
#pragma once

#include "sound/Sequencer.h"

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
    // Drops every sounding effect, as when the game falls silent. The music
    // is held apart, through music().
    void stop();

    Mixer();
    // The piece the music plays; allocates, so not on the sound thread.
    void setScore(Score score);
    Sequencer& music() { return music_; }
    // The effects' gain, from 0 to 1; 1 plays them as they were made.
    void setEffectsGain(float gain);

    // Some effect still has frames to render, or the music has.
    bool sounding() const { return !voices_.empty() || music_.sounding(); }
    // Nothing has sounded for kIdleAfterFrames rendered frames: what the
    // output still asks for is silence.
    bool idle() const { return !sounding() && silentFrames_ >= kIdleAfterFrames; }

private:
    // Frames summed at a time, in a buffer of the mixer's own.
    static constexpr std::size_t kChunkFrames = 1024;

    struct Voice {
        std::span<const std::int16_t> sound;
        std::size_t position = 0;
    };

    void renderChunk(std::span<std::int16_t> out);

    // Effects at full volume: 1 << kGainBits.
    static constexpr int kGainBits = 15;

    std::vector<Voice> voices_;
    std::array<std::int32_t, kChunkFrames> sum_{};
    std::array<float, kChunkFrames> musicSamples_{};
    Sequencer music_;
    std::int32_t effectsGain_ = 1 << kGainBits;
    std::size_t silentFrames_ = kIdleAfterFrames;
};

} // namespace zardavi
