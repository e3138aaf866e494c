/*
 * Gates each cue on three flags: started, muted and silenced. Muting or silencing also stops the
 * output at once.
 */
#include "sound/Sound.h"

namespace zardavi {

Sound::Sound(EffectOutput& output, Lookup lookup, bool muted)
    : output_(output)
    , lookup_(lookup)
    , muted_(muted)
{
}

void Sound::cue(Cue cue)
{
    if (heard())
        output_.play(lookup_(cue));
}

void Sound::start()
{
    started_ = true;
    if (heard())
        output_.connect();
}

void Sound::setMuted(bool muted)
{
    muted_ = muted;
    // Unmuting before start() leaves heard() false, so start() makes the connection instead.
    if (muted_)
        output_.stop();
    else if (heard())
        output_.connect();
}

void Sound::setSilenced(bool silenced)
{
    silenced_ = silenced;
    if (silenced_)
        output_.stop();
}

} // namespace zardavi
