/*
 * Turns cues, the player's settings and replay events into calls on the output. A method that
 * alters a flag stores it first, for heard() and followGame() decide from the flags alone.
 * Starting the music and holding it are separate: startMusic() comes first, then followGame()
 * settles whether the music moves.
 */
#include "sound/Sound.h"

#include <algorithm>

namespace zardavi {

namespace {

bool ends(Cue cue)
{
    return cue == Cue::CitySaved || cue == Cue::CityFallen;
}

} // namespace

float gainOf(int percent)
{
    // Clamped before squaring, or -50 would come out as loud as 50: 50 gives 0.25, 150 gives 1 and
    // -50 gives 0.
    const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    return share * share;
}

Sound::Sound(EffectOutput& output, Lookup lookup, bool muted)
    : output_(output)
    , lookup_(lookup)
    , muted_(muted)
{
}

void Sound::cue(Cue cue)
{
    if (ends(cue) && !watching_) {
        over_ = true;
        output_.fadeOutMusic();
    }
    if (heard())
        output_.play(lookup_(cue));
}

void Sound::start()
{
    started_ = true;
    if (heard())
        output_.connect();
    output_.startMusic();
    followGame();
}

void Sound::newGame()
{
    // Cleared even during a replay, so that watchEnded() starts the music instead of fading it.
    over_ = false;
    if (watching_)
        return;
    output_.startMusic();
    followGame();
}

void Sound::setMuted(bool muted)
{
    muted_ = muted;
    if (muted_)
        output_.stop();
    else if (heard() || (started_ && watching_))
        output_.connect();
    followGame();
}

void Sound::setSilenced(bool silenced)
{
    silenced_ = silenced;
    if (silenced_)
        output_.stop();
    followGame();
}

void Sound::setVolumes(Volumes volumes)
{
    volumes_ = volumes;
    output_.setVolumes(gainOf(volumes.music), gainOf(volumes.effects));
}

void Sound::watchBegun()
{
    watching_ = true;
    watchPaused_ = false;
    if (started_ && !muted_)
        output_.connect();
    output_.startMusic();
    followGame();
}

void Sound::watchPaused(bool paused)
{
    watchPaused_ = paused;
    followGame();
}

void Sound::watchCue(Cue cue)
{
    if (watching_ && ends(cue))
        output_.fadeOutMusic();
}

void Sound::watchEnded()
{
    watching_ = false;
    // The game's own music, from the top when the game goes on; none over
    // a game that has ended.
    if (over_)
        output_.fadeOutMusic();
    else
        output_.startMusic();
    followGame();
}

void Sound::followGame()
{
    // A replay plays over a silenced game, so silenced_ counts only while none is watched.
    const bool goesOn = started_ && !muted_ && (watching_ ? !watchPaused_ : !silenced_);
    output_.holdMusic(!goesOn);
}

} // namespace zardavi
