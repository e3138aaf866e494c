#include "shell/GameSession.h"

#include <utility>

namespace zardavi {

GameSession::GameSession(Surroundings surroundings)
    : frontEnd_(surroundings.frontEnd)
    , failures_(surroundings.failures)
    , time_(surroundings.wallClock, surroundings.counter)
    , timers_(time_.clock(), surroundings.failures)
    , form1_(timers_, time_.counter(), *this, surroundings.cues)
    , activation_([this] { run([this] { form1_.FormActivate(); }); })
    , keys_(time_, {
                       .typeCharacter = [this](char32_t c) { run([this, c] { form1_.FormKeyPress(c); }); },
                       .togglePause = [this] { setPaused(!paused()); },
                       .newGame = [this] { newGame(); },
                       .toggleFullScreen = [this] { frontEnd_.toggleFullScreen(); },
                       .leaveFullScreen = [this] { frontEnd_.leaveFullScreen(); },
                       .toggleMute = [this] { frontEnd_.toggleMute(); },
                   })
{
    timers_.setScheduleListener([this] {
        // The driver looks at the schedule again once its wake-up is over.
        if (!waking_ && scheduleListener_)
            scheduleListener_();
    });
}

bool GameSession::enter()
{
    if (closed_)
        return false;
    // What the event changes may make held-back ticks seen again, so they
    // come first, as if each had come on time; before a pause they are the
    // game's past, delivered before its time stops.
    wakeUps_.catchUp();
    return true;
}

template <typename Handler>
void GameSession::run(Handler&& handler)
{
    runGuarded(failures_, std::forward<Handler>(handler));
    timers_.scheduleMayHaveChanged();
}

void GameSession::windowShown(bool minimised)
{
    if (enter())
        activation_.firstShown(minimised);
}

void GameSession::windowRestored()
{
    if (enter())
        activation_.restored();
}

void GameSession::keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text)
{
    if (enter())
        keys_.press(key, autoRepeat, text);
}

void GameSession::typed(std::u32string_view text)
{
    if (enter())
        keys_.type(text);
}

void GameSession::infoWindowClosed()
{
    if (!enter())
        return;
    infoShown_ = false;
    activation_.infoWindowClosed();
}

void GameSession::closeRequested()
{
    if (enter())
        closeGameWindow();
}

void GameSession::newGame()
{
    if (!enter() || infoShown_)
        return;
    // A new game starts running, whatever the old one was doing.
    setPaused(false);
    run([this] { form1_.NewGame(); });
}

void GameSession::setPaused(bool paused)
{
    if (!enter() || paused == time_.paused())
        return;
    if (paused) {
        time_.pause();
    } else {
        time_.resume();
    }
    timers_.scheduleMayHaveChanged();
    frontEnd_.pausedChanged(paused);
}

bool GameSession::wake()
{
    waking_ = true;
    const bool delivered = wakeUps_.wake();
    waking_ = false;
    return delivered;
}

void GameSession::onScheduleChanged(std::function<void()> listener)
{
    scheduleListener_ = std::move(listener);
}

void GameSession::closeGameWindow()
{
    if (closed_)
        return;
    closed_ = true;
    // Nothing ticks after the close, not even a tick already due.
    timers_.shutDown();
    frontEnd_.closeGameWindow();
}

void GameSession::showInfoWindow()
{
    infoShown_ = true;
    frontEnd_.showInfoWindow();
}

void GameSession::resizeGameWindow(int width, int height)
{
    frontEnd_.resizeGameWindow(width, height);
}

} // namespace zardavi
