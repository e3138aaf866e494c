// Plays a score (sound/Score.h) with the synthesiser's voices, rendered as it
// goes: nothing of the piece is kept as samples. Plain C++ with no clock of
// its own and no allocation once made, like the mixer it sounds in: the
// same calls give the same samples on the sound thread as in a test, and
// the web page plays it the same way.
//
// What the game asks of it: to start from the top, to hold still (the
// pause, the mute) and go on from there, to fade out (the game's end), to
// stand lower while an effect sounds, and its volume. Each change glides,
// so none of them clicks.
#pragma once

#include "sound/Score.h"
#include "sound/Synth.h"

#include <array>
#include <cstdint>
#include <span>

namespace zardavi {

class Sequencer {
public:
    // Notes sounding at once at most, their tails included; a note past
    // that takes the quietest one's place.
    static constexpr std::size_t kMaxVoices = 24;
    // What an effect lowers the music to.
    static constexpr float kDuckedTo = 0.45F;
    static constexpr float kFadeSeconds = 4;

    explicit Sequencer(Score score = {});
    // Another piece, stopped; the volume stays. Allocates nothing, but
    // frees the piece before.
    void setScore(Score score);

    // Writes the next frames into `out`, from -1 to 1 at full volume.
    void render(std::span<float> out);

    // From the top, at full level; not held.
    void restart();
    // Held, it glides to silence in a few milliseconds and then stands
    // still; let go, it goes on from there.
    void setHeld(bool held);
    // Glides to silence over kFadeSeconds, then stops until restarted.
    void fadeOut();
    // The player's volume, a gain from 0 to 1.
    void setVolume(float gain);
    // Lowered to kDuckedTo while an effect sounds.
    void setDucked(bool ducked);

    // Something is left to hear: the output may not rest.
    bool sounding() const;
    // The frame of the piece it has come to.
    std::uint32_t position() const { return position_; }
    std::uint32_t loopFrames() const { return score_.loopFrames; }

private:
    void startDue();
    void startNote(const ScoreNote& note);

    Score score_;
    SineTable sine_;
    std::array<SynthVoice, kMaxVoices> voices_{};
    std::uint32_t position_ = 0;
    // The next note to start.
    std::size_t next_ = 0;
    bool playing_ = false;
    bool held_ = true;
    bool fading_ = false;
    float volume_ = 1;
    bool ducked_ = false;
    // The gains now, each gliding to what is asked.
    float volumeNow_ = 1;
    float duckNow_ = 1;
    // The hold and the fade glide in straight lines, counted in frames so
    // that each ends exactly where it should: frames of level left.
    std::uint32_t holdLevel_ = 0;
    std::uint32_t fadeLeft_ = 0;
};

} // namespace zardavi
