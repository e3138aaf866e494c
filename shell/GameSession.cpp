#include "shell/GameSession.h"

#include "game/Cue.h"
#include "game/Messages.h"
#include "game/Shell.h"
#include "game/Unit1.h"
#include "shell/Activation.h"
#include "shell/ExtraKeys.h"
#include "shell/FailureSink.h"
#include "shell/FrontEnd.h"
#include "shell/GameRecorder.h"
#include "shell/HeldClock.h"
#include "shell/KeyMap.h"
#include "shell/PausableTime.h"
#include "shell/TimerService.h"
#include "shell/WakeUps.h"

#include <optional>
#include <utility>

namespace zardavi {

namespace {

class Session final : public GameSession, private Shell, private CueSink, private Counter {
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
    int catchUp() override;

    std::size_t eventsRecorded() const override { return recorder_.eventCount(); }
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
    // Where every entry point starts, for as long as it runs: false once
    // the game window has closed, when nothing more happens. The held-back
    // ticks are delivered first; an event from outside (not one entry point
    // calling another) goes into the record, and once it is over the record
    // looks at what it did.
    class Entry {
    public:
        Entry(Session& session, RecordedEvent::Kind kind, bool flag = false, std::string_view key = {},
              std::u32string_view text = {});
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        explicit operator bool() const { return open_; }

    private:
        Session& session_;
        HeldClock::Hold moment_;
        bool open_;
    };
    Micros now() const { return time_.clock().now(); }
    // Once an event from outside is over: a game that ended is recorded.
    void eventOver();
    // Ends the record: with the game's own ending if it had one, whatever
    // ended the record.
    void finishRecord(GameOutcome outcome);
    bool anyTimerRunning() const;
    // Runs a handler of an event that is not a timer tick: whatever it
    // throws reported, and a driver told that what it changed may wake it
    // at another time.
    template <typename Handler>
    void run(Handler&& handler);

    // Shell: what the rules ask of the windows.
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;
    // CueSink: the rules' cues pass on to the player, and tell the record
    // of launches and endings.
    void cue(Cue cue) override;
    // Counter: the draws' counter, each reading recorded.
    std::uint64_t read() const override;

    FrontEnd& frontEnd_;
    FailureSink& failures_;
    CueSink& cues_;
    const Counter* draws_;
    const KeyMap* keyMap_;
    mutable GameRecorder recorder_;
    // Each event is one moment of the game's time (see HeldClock), and so
    // is the making of the game window's model: Timer3 starts and the
    // record begins at that one moment.
    HeldClock wall_;
    std::optional<HeldClock::Hold> making_;
    PausableTime time_;
    TimerService timers_;
    WakeUps wakeUps_{timers_, time_};
    TForm1 form1_;
    Activation activation_;
    ExtraKeys keys_;
    std::function<void()> scheduleListener_;
    int depth_ = 0;
    bool ended_ = false;
    // A game that has ended, still recorded while what it shows settles (an
    // explosion's last frames), and when it ended.
    std::optional<GameOutcome> ending_;
    Micros endedAt_ = 0;
    bool waking_ = false;
    bool infoShown_ = false;
    bool closed_ = false;
};

Session::Session(Surroundings surroundings)
    : frontEnd_(surroundings.frontEnd)
    , failures_(surroundings.failures)
    , cues_(surroundings.cues)
    , draws_(surroundings.draws)
    , keyMap_(surroundings.keyMap)
    , wall_(surroundings.wallClock)
    , making_(std::in_place, wall_)
    , time_(wall_, surroundings.counter)
    , timers_(time_.clock(), surroundings.failures)
    , form1_(timers_, *this, *this, *this)
    , activation_([this] { run([this] { form1_.FormActivate(); }); })
    , keys_(time_, {
                       .typeCharacter = [this](char32_t c) { run([this, c] { form1_.FormKeyPress(c); }); },
                       .togglePause = [this] { setPaused(!paused()); },
                       .newGame = [this] { newGame(); },
                       .toggleFullScreen = [this] { frontEnd_.toggleFullScreen(); },
                       .leaveFullScreen = [this] { frontEnd_.leaveFullScreen(); },
                       .toggleMute = [this] { frontEnd_.toggleMute(); },
                       .watchFastest = [this] { frontEnd_.watchFastestVictory(); },
                   })
{
    timers_.setScheduleListener([this] {
        // The driver looks at the schedule again once its wake-up is over.
        if (!waking_ && scheduleListener_)
            scheduleListener_();
    });
    // The first game begins with the window's model, before its showing.
    recorder_.begin(now());
    making_.reset();
}

Session::Entry::Entry(Session& session, RecordedEvent::Kind kind, bool flag, std::string_view key,
                      std::u32string_view text)
    : session_(session)
    , moment_(session.wall_)
    , open_(!session.closed_)
{
    if (!open_)
        return;
    // What the event changes may make held-back ticks seen again, so they
    // come first, as if each had come on time; before a pause they are the
    // game's past, delivered before its time stops.
    session_.wakeUps_.catchUp();
    if (session_.depth_++ == 0)
        session_.recorder_.event(session_.now(), kind, flag, key, text);
}

Session::Entry::~Entry()
{
    if (open_ && --session_.depth_ == 0)
        session_.eventOver();
}

void Session::eventOver()
{
    if (ended_) {
        ended_ = false;
        // Read once the event is over: a victory on the tick of a defeat
        // replaces the defeat's texts.
        const std::string_view message = form1_.Label8.text();
        ending_ = message == kCitySaved        ? GameOutcome::Victory
                  : message == kPlaneDestroyed ? GameOutcome::ShotDown
                                               : GameOutcome::CityTaken;
        endedAt_ = now();
    }
    // The record goes on until the ended game's screen stands still, so that
    // its replay ends on the scene the player is left with.
    if (ending_ && !anyTimerRunning()) {
        finishRecord(*ending_);
        return;
    }
    recorder_.afterEvent(now(), form1_);
}

bool Session::anyTimerRunning() const
{
    for (const Timer* timer : {&form1_.Timer1, &form1_.Timer2, &form1_.Timer3, &form1_.Timer4, &form1_.Timer5})
        if (timer->enabled())
            return true;
    return false;
}

void Session::finishRecord(GameOutcome outcome)
{
    const GameOutcome ended = ending_.value_or(outcome);
    const Micros at = ending_ ? endedAt_ : now();
    ending_.reset();
    if (const auto record = recorder_.finish(now(), at, ended, form1_))
        frontEnd_.gameRecorded(*record);
}

void Session::cue(Cue cue)
{
    if (cue == Cue::MissilesLaunched)
        recorder_.launched();
    if (cue == Cue::CitySaved || cue == Cue::CityFallen)
        ended_ = recorder_.recording();
    cues_.cue(cue);
}

std::uint64_t Session::read() const
{
    const std::uint64_t value = draws_ ? draws_->read() : time_.counter().read();
    recorder_.reading(value);
    return value;
}

template <typename Handler>
void Session::run(Handler&& handler)
{
    runGuarded(failures_, std::forward<Handler>(handler));
    timers_.scheduleMayHaveChanged();
}

void Session::windowShown(bool minimised)
{
    if (const Entry entry{*this, RecordedEvent::Kind::Shown, minimised})
        activation_.firstShown(minimised);
}

void Session::windowRestored()
{
    if (const Entry entry{*this, RecordedEvent::Kind::Restored})
        activation_.restored();
}

void Session::keyPressed(std::string_view key, bool autoRepeat, std::u32string_view text)
{
    // The record holds the design's key, so a game replays the same whoever
    // plays it back, with whatever keys.
    const auto press = keyMap_ ? keyMap_->translate(key, text) : KeyMap::Press{std::string(key), std::u32string(text)};
    if (!press)
        return;
    if (const Entry entry{*this, RecordedEvent::Kind::Key, autoRepeat, press->key, press->text})
        keys_.press(press->key, autoRepeat, press->text);
}

void Session::typed(std::u32string_view text)
{
    if (const Entry entry{*this, RecordedEvent::Kind::Typed, false, {}, text})
        keys_.type(text);
}

void Session::infoWindowClosed()
{
    if (const Entry entry{*this, RecordedEvent::Kind::InfoClosed}) {
        infoShown_ = false;
        activation_.infoWindowClosed();
    }
}

void Session::closeRequested()
{
    if (const Entry entry{*this, RecordedEvent::Kind::CloseRequested})
        closeGameWindow();
}

void Session::newGame()
{
    if (closed_ || infoShown_)
        return;
    // The old game's end, the new one's showing and its timers' restarts
    // are one moment, as the record has them.
    const HeldClock::Hold moment{wall_};
    const bool fromOutside = depth_ == 0;
    ++depth_;
    wakeUps_.catchUp();
    // The key that asked for it belongs to the new game, not to the old
    // one, which ends with that moment's catch-up instead.
    if (!fromOutside)
        recorder_.lastEventBeganTheNextGame();
    finishRecord(GameOutcome::Abandoned);
    ended_ = false;
    // A new game starts running, whatever the old one was doing, as a fresh
    // program's first showing does: it is recorded as one.
    setPaused(false);
    recorder_.begin(now());
    recorder_.event(now(), RecordedEvent::Kind::Shown);
    run([this] { form1_.NewGame(); });
    frontEnd_.newGameBegun();
    if (--depth_ == 0)
        eventOver();
}

void Session::setPaused(bool paused)
{
    const Entry entry{*this, RecordedEvent::Kind::Paused, paused};
    if (!entry || paused == time_.paused())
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
    if (closed_)
        return false;
    // The on-time test, a late tick's time and the record's entry: one
    // moment, however long the handlers take.
    const HeldClock::Hold moment{wall_};
    waking_ = true;
    ++depth_;
    const bool delivered = wakeUps_.wake();
    --depth_;
    waking_ = false;
    // A wake-up that delivered nothing changed nothing, and is no event.
    if (delivered && depth_ == 0) {
        recorder_.event(now(), RecordedEvent::Kind::Wake);
        eventOver();
    }
    return delivered;
}

int Session::catchUp()
{
    const HeldClock::Hold moment{wall_};
    if (closed_ || depth_ > 0)
        return wakeUps_.catchUp();
    // Recorded even when it delivers nothing: the catch-up that ends a game
    // left for a new one may find nothing to deliver in the played-back game
    // either, and both records say the same.
    const int delivered = wakeUps_.catchUp();
    recorder_.event(now(), RecordedEvent::Kind::CatchUp);
    eventOver();
    return delivered;
}

void Session::closeGameWindow()
{
    if (closed_)
        return;
    finishRecord(GameOutcome::Quit);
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
