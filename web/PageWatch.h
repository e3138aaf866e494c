// A kept game watched in the page, as the desktop's watch window plays it:
// the record played back into a fresh session at its own pace on the
// page's clock, with the keys watching allows (records/Watching.h); no other
// key reaches the game. The page draws its scene as it draws a game's.
#pragma once

#include "game/Cue.h"
#include "time/Clock.h"
#include "time/FailureSink.h"
#include "records/Playback.h"
#include "records/ReplayFile.h"
#include "session/SilentFrontEnd.h"
#include "web/SceneLines.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

class PageWatch final : private SilentFrontEnd, private FailureSink, private CueSink {
public:
    PageWatch(Replay replay, Micros now);

    void setNow(Micros now) { now_ = std::max(now_, now); }
    // When the next event is due on the page's clock; none while paused,
    // or once the replay is over.
    std::optional<Micros> nextWake() const;
    // Plays what is due by now.
    void wake();
    // A key pressed while watching, by its name alone ("P", not "Ctrl+P"):
    // whether it was one of the watch's (records/Watching.h).
    bool keyPressed(std::string_view bareKey, bool autoRepeat);
    bool ended() const { return ended_; }

    // As PageGame's: what the page must act on, then the components that
    // changed (`banner TEXT` in Hungarian, `paused 0/1`, `cue NAME`,
    // `ended`, `departure TEXT`).
    std::string outbox();
    std::string wholeScene() const;

private:
    Micros watched() const { return watchedBefore_ + (paused_ ? 0 : now_ - resumedAt_); }
    void report(const std::string& text) override { said_ += "failure " + text + '\n'; }
    void cue(Cue cue) override;
    void banner();

    Replay replay_;
    std::unique_ptr<Playback> playback_;
    ChangedComponents changed_;
    Micros now_;
    Micros resumedAt_;
    Micros watchedBefore_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool toldOver_ = false;
    std::string said_;
};

} // namespace zardavi
