#include "shell/GameSession.h"

#include "game/Cue.h"
#include "game/Shell.h"
#include "game/Unit1.h"
#include "shell/Activation.h"
#include "shell/ExtraKeys.h"
#include "shell/FailureSink.h"
#include "shell/FrontEnd.h"
#include "shell/PausableTime.h"
#include "shell/TimerService.h"
#include "shell/WakeUps.h"

#include <utility>

namespace zardavi {

namespace {

class Session final : public GameSession, private Shell {
public:
    explicit Session(Surroundings surroundings);

    void windowShown(bool minimised) override;
    void windowRestored() override;
    void keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text) override;
    void typed(std::u32string_view text) override;
    void infoWindowClosed() override;
    void closeRequested() override;
    void newGame() override;
    void setPaused(bool paused) override;

    std::optional<Micros> nextWake() const override { return wakeUps_.nextWake(); }
    bool wake() override;
    void onScheduleChanged(std::function<void()> listener) override { scheduleListener_ = std::move(listener); }
    int catchUp() override { return wakeUps_.catchUp(); }

    bool binds(std::string_view key) const override { return keys_.binds(key); }
    bool paused() const override { return time_.paused(); }
    bool closed() const override { return closed_; }
    bool infoShown() const override { return infoShown_; }
    TForm1& game() override { return form1_; }
    const TForm1& game() const override { return form1_; }
    const TimerService& timers() const override { return timers_; }
    TimerService& timers() override { return timers_; }
    const PausableTime& time() const override { return time_; }

private:
    // Where every entry point starts: the held-back ticks delivered; false
    // once the game window has closed, when nothing more happens.
    bool enter();
    // Runs a handler of an event that is not a timer tick: whatever it
    // throws reported, and a driver told that what it changed may wake it
    // at another time.
    template <typename Handler>
    void run(Handler&& handler);

    // Shell: what the rules ask of the windows.
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;

    FrontEnd& frontEnd_;
    FailureSink& failures_;
    PausableTime time_;
    TimerService timers_;
    WakeUps wakeUps_{timers_, time_};
    TForm1 form1_;
    Activation activation_;
    ExtraKeys keys_;
    std::function<void()> scheduleListener_;
    bool waking_ = false;
    bool infoShown_ = false;
    bool closed_ = false;
};

Session::Session(Surroundings surroundings)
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

bool Session::enter()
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
void Session::run(Handler&& handler)
{
    runGuarded(failures_, std::forward<Handler>(handler));
    timers_.scheduleMayHaveChanged();
}

void Session::windowShown(bool minimised)
{
    if (enter())
        activation_.firstShown(minimised);
}

void Session::windowRestored()
{
    if (enter())
        activation_.restored();
}

void Session::keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text)
{
    if (enter())
        keys_.press(key, autoRepeat, text);
}

void Session::typed(std::u32string_view text)
{
    if (enter())
        keys_.type(text);
}

void Session::infoWindowClosed()
{
    if (!enter())
        return;
    infoShown_ = false;
    activation_.infoWindowClosed();
}

void Session::closeRequested()
{
    if (enter())
        closeGameWindow();
}

void Session::newGame()
{
    if (!enter() || infoShown_)
        return;
    // A new game starts running, whatever the old one was doing.
    setPaused(false);
    run([this] { form1_.NewGame(); });
}

void Session::setPaused(bool paused)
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

bool Session::wake()
{
    waking_ = true;
    const bool delivered = wakeUps_.wake();
    waking_ = false;
    return delivered;
}

void Session::closeGameWindow()
{
    if (closed_)
        return;
    closed_ = true;
    // Nothing ticks after the close, not even a tick already due.
    timers_.shutDown();
    frontEnd_.closeGameWindow();
}

void Session::showInfoWindow()
{
    infoShown_ = true;
    frontEnd_.showInfoWindow();
}

void Session::resizeGameWindow(int width, int height)
{
    frontEnd_.resizeGameWindow(width, height);
}

} // namespace

std::unique_ptr<GameSession> GameSession::make(Surroundings surroundings)
{
    return std::make_unique<Session>(surroundings);
}

} // namespace zardavi
