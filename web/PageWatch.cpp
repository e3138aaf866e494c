/*
 * Plays a record against the page's clock and gathers in said_ the lines the page must act on. The
 * page sets the time, wakes the watch and reads the outbox, then waits until nextWake(). Positions
 * in the record are compared with watched(), which stands still while paused, so a pause delays
 * later events and skips none.
 */
#include "web/PageWatch.h"

#include "game/CueNames.h"
#include "game/Unit1.h"
#include "session/GameSession.h"
#include "records/Watching.h"

namespace zardavi {

PageWatch::PageWatch(Replay replay, Micros now)
    : replay_(std::move(replay))
    , playback_(std::make_unique<Playback>(replay_.record, static_cast<FrontEnd&>(*this),
                                           static_cast<FailureSink&>(*this), static_cast<CueSink&>(*this)))
    , changed_(playback_->session().game())
    , now_(now)
    , resumedAt_(now)
{
    said_ += std::string("banner ") + kWatchBanner + '\n';
    wake();
}

std::optional<Micros> PageWatch::nextWake() const
{
    if (paused_ || ended_ || playback_->over())
        return std::nullopt;
    // At page time 10 s, an event 0.5 s ahead in the record gives 10.5 s; an overdue one gives
    // now_, never a past time.
    return now_ + std::max<Micros>(0, playback_->nextAt() - watched());
}

void PageWatch::wake()
{
    if (ended_)
        return;
    playback_->playUntil(watched());
    banner();
}

void PageWatch::banner()
{
    if (toldOver_ || !playback_->over())
        return;
    toldOver_ = true;
    if (playback_->departure())
        said_ += "departure " + *playback_->departure() + "\nbanner " + kWatchDeparted + '\n';
    else
        said_ += std::string("banner ") + kWatchOver + '\n';
}

bool PageWatch::keyPressed(std::string_view bareKey, bool autoRepeat)
{
    switch (watchKeyOf(bareKey, autoRepeat)) {
    case WatchKey::Pause:
        if (playback_->over())
            return true;
        // Both branches run before paused_ flips, as watched() depends on it: resumed at 2 s and
        // paused at 5 s, 3 s are added.
        if (paused_)
            resumedAt_ = now_;
        else
            watchedBefore_ = watched();
        paused_ = !paused_;
        said_ += paused_ ? "paused 1\n" : "paused 0\n";
        return true;
    case WatchKey::End:
        ended_ = true;
        said_ += "ended\n";
        return true;
    case WatchKey::None:
        break;
    }
    return false;
}

void PageWatch::cue(Cue cue)
{
    said_ += "cue " + std::string(cueName(cue)) + '\n';
}

std::string PageWatch::outbox()
{
    std::string out = std::move(said_);
    // A moved-from string's content is unspecified, hence the clear.
    said_.clear();
    return out + changed_.take();
}

std::string PageWatch::wholeScene() const
{
    return sceneLines(playback_->session().game());
}

} // namespace zardavi
