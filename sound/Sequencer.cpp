/*
 * Plays a Score into blocks of samples. render starts each note on its own frame, lets the active
 * voices sound, then scales the result by four gains: hold, volume, duck and fade. The setters for
 * these only store a target or a flag, and render moves the gains frame by frame. After setScore
 * nothing sounds until restart. Nothing here takes a lock, so callers must keep these calls from
 * overlapping render.
 */
#include "sound/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace zardavi {
namespace {

constexpr float kRate = 48000;
constexpr float kSilent = 1e-4F;

// Moves `now` towards `target` by a frame of a glide of about `seconds`.
float glideFactor(float seconds)
{
    // After `seconds` about 63% of the distance is covered; 0.03 s is 1440 frames, a factor of
    // about 0.0007.
    return 1 - std::exp(-1 / (seconds * kRate));
}

// Ten milliseconds from silence to full, and back.
constexpr std::uint32_t kHoldFrames = 480;
constexpr auto kFadeFrames = static_cast<std::uint32_t>(Sequencer::kFadeSeconds * kRate);
const float kVolumeGlide = glideFactor(0.03F);
const float kDuckDown = glideFactor(0.015F);
const float kDuckUp = glideFactor(0.35F);

} // namespace

Sequencer::Sequencer(Score score)
    : score_(std::move(score))
    , fadeLeft_(kFadeFrames)
{
}

void Sequencer::setScore(Score score)
{
    score_ = std::move(score);
    voices_ = {};
    position_ = 0;
    next_ = 0;
    playing_ = false;
}

void Sequencer::restart()
{
    for (SynthVoice& voice : voices_)
        voice.release();
    position_ = 0;
    next_ = 0;
    // An empty score must not play: with loopFrames at 0, render would get pieces of 0 frames and
    // never finish.
    playing_ = !score_.notes.empty();
    fading_ = false;
    fadeLeft_ = kFadeFrames;
}

void Sequencer::setHeld(bool held)
{
    held_ = held;
}

void Sequencer::fadeOut()
{
    // A second call lets a running fade go on, since only restart refills fadeLeft_.
    fading_ = playing_;
}

void Sequencer::setVolume(float gain)
{
    volume_ = std::clamp(gain, 0.0F, 1.0F);
}

void Sequencer::setDucked(bool ducked)
{
    ducked_ = ducked;
}

// Stays true after a hold or a volume of 0 until the gain has run down, so render still gives the
// tail. The volume's glide only approaches 0, hence kSilent.
bool Sequencer::sounding() const
{
    if (!playing_)
        return false;
    if (held_ || volume_ == 0)
        return holdLevel_ > 0 && volumeNow_ > kSilent;
    return true;
}

void Sequencer::startNote(const ScoreNote& note)
{
    auto voice = std::find_if(voices_.begin(), voices_.end(), [](const SynthVoice& v) { return !v.active(); });
    // With every voice busy, the quietest gives way to the new note.
    if (voice == voices_.end())
        voice = std::min_element(voices_.begin(), voices_.end(),
                                 [](const SynthVoice& a, const SynthVoice& b) { return a.loudness() < b.loudness(); });
    const ScoreTrack& track = score_.tracks[note.track];
    voice->start(track.instrument, note.key, track.level, note.length);
}

void Sequencer::startDue()
{
    // Equality is enough because render ends its pieces at the next note's start; this needs the
    // notes sorted by start.
    while (next_ < score_.notes.size() && score_.notes[next_].start == position_)
        startNote(score_.notes[next_++]);
}

void Sequencer::render(std::span<float> out)
{
    std::fill(out.begin(), out.end(), 0.0F);
    if (!sounding())
        return;
    std::size_t done = 0;
    while (done < out.size()) {
        // Up to the next note, or to the top again.
        if (position_ == score_.loopFrames) {
            position_ = 0;
            next_ = 0;
        }
        startDue();
        std::uint32_t until = score_.loopFrames;
        if (next_ < score_.notes.size())
            until = std::min(until, score_.notes[next_].start);
        // From position 8800 with the next note at 9000, a request for 1000 frames gives a piece
        // of 200, then the note starts on its exact frame.
        const std::size_t frames = std::min<std::size_t>(out.size() - done, until - position_);
        const auto piece = out.subspan(done, frames);
        for (SynthVoice& voice : voices_) {
            if (voice.active())
                voice.render(sine_, piece);
        }
        const float duckTarget = ducked_ ? kDuckedTo : 1.0F;
        for (float& sample : piece) {
            if (held_ && holdLevel_ > 0)
                --holdLevel_;
            else if (!held_ && holdLevel_ < kHoldFrames)
                ++holdLevel_;
            volumeNow_ += (volume_ - volumeNow_) * kVolumeGlide;
            // Ducks quickly and comes back slowly.
            duckNow_ += (duckTarget - duckNow_) * (duckTarget < duckNow_ ? kDuckDown : kDuckUp);
            if (fading_ && fadeLeft_ > 0)
                --fadeLeft_;
            sample *= static_cast<float>(holdLevel_) / kHoldFrames * volumeNow_ * duckNow_
                      * (static_cast<float>(fadeLeft_) / kFadeFrames);
        }
        done += frames;
        position_ += static_cast<std::uint32_t>(frames);
        // The fade may end inside a piece; the samples after that were already multiplied by 0.
        if (fading_ && fadeLeft_ == 0) {
            playing_ = false;
            for (SynthVoice& voice : voices_)
                voice = SynthVoice();
            return;
        }
        // Held still: what is left of this request stays silent, and the
        // piece waits where it is.
        if ((held_ || volume_ == 0) && !sounding())
            return;
    }
}

} // namespace zardavi
