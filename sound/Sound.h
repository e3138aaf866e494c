// The game's cues made heard, and its music: each cue the rules report plays
// its effect, unless the player muted the game or it is silenced for a
// while (paused). Nothing is connected before the game's first frame is on
// screen, and nothing at all while muted.
//
// The music follows the game: it starts with the first frame and with each
// new game, holds still while the game is paused or muted and goes on from
// there, and fades out when the game ends (the end's own effect over it).
// A replay watched over the paused game plays the music too, from its top,
// with the replay's pauses and end; the game's music starts again when the
// game goes on. It only listens: nothing of it reaches the rules.
#pragma once

#include "game/Cue.h"
#include "sound/EffectOutput.h"

#include <cstdint>
#include <span>

namespace zardavi {

// What the player chose, in whole percent.
struct Volumes {
    int music;
    int effects;
};

class Sound final : public CueSink {
public:
    using Lookup = std::span<const std::int16_t> (*)(Cue);

    Sound(EffectOutput& output, Lookup lookup, bool muted);

    void cue(Cue cue) override;

    // The first frame is on screen: from now on the output may connect, and
    // the music starts.
    void start();
    // F2's new game: the music from the top.
    void newGame();

    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // While silenced, as while muted, cues play nothing, what sounds stops
    // and the music holds.
    void setSilenced(bool silenced);
    void setVolumes(Volumes volumes);
    Volumes volumes() const { return volumes_; }

    // A replay watched: the music is the replay's until it ends.
    void watchBegun();
    void watchPaused(bool paused);
    // A cue of the replay: its end fades the music; its effects stay unheard.
    void watchCue(Cue cue);
    void watchEnded();

private:
    bool heard() const { return started_ && !muted_ && !silenced_; }
    // The music goes on or holds as the game (or the replay) does.
    void followGame();

    EffectOutput& output_;
    Lookup lookup_;
    bool muted_;
    bool silenced_ = false;
    bool started_ = false;
    // The game has ended: its music has faded and stays silent.
    bool over_ = false;
    bool watching_ = false;
    bool watchPaused_ = false;
    Volumes volumes_{};
};

// A percent as the gain the mixer plays at: squared, so that the low
// settings a player at night reaches for are finely spaced.
float gainOf(int percent);

} // namespace zardavi
