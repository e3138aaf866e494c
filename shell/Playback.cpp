/*
 * Plays a recorded game again by feeding its events, in order, to a GameSession. step() sets the
 * clock to the event's moment, hands the event over through play(), then compares the game's state
 * with the checks recorded for that event. Random draws come from the recorded readings instead of
 * a live counter. At a difference departure_ says why, and next_ stays at that event.
 */
#include "shell/Playback.h"

#include "shell/GameRecorder.h"
#include "text/Translation.h"

#include <cstdio>

namespace zardavi {

// The wall clock of a played-back game: wherever the next event is. Pauses
// were taken out of the record's times, so it is the game's clock too. Its
// counter is only the pauses' (the draws come from the readings).
class Playback::Clock final : public zardavi::Clock, public Counter {
public:
    Micros now() const override { return now_; }
    std::uint64_t read() const override { return static_cast<std::uint64_t>(now_); }
    Micros now_ = 0;
};

// The recorded readings of the counter, one per draw's restart, in order.
class Playback::Readings final : public Counter {
public:
    // Keeps a reference, so the record given to Playback must outlive it.
    explicit Readings(const std::vector<std::uint64_t>& readings) : readings_(readings) {}
    std::uint64_t read() const override
    {
        if (next_ >= readings_.size()) {
            // read() has no way to fail, so it hands out 0 and leaves a mark that step() looks at
            // once the event is played.
            ranOut_ = true;
            return 0;
        }
        return readings_[next_++];
    }
    bool ranOut() const { return ranOut_; }

private:
    const std::vector<std::uint64_t>& readings_;
    mutable std::size_t next_ = 0;
    mutable bool ranOut_ = false;
};

namespace {

// A moment of the game, for a line: "12.3 s".
std::string seconds(Micros at)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(at) / 1e6);
    return text;
}

} // namespace

// The session is made from *clock_ and readings_, so the class must declare both before session_:
// members are initialised in the order of declaration.
Playback::Playback(const GameRecord& record, FrontEnd& frontEnd, FailureSink& failures, CueSink& cues)
    : record_(record)
    , clock_(std::make_unique<Clock>())
    , readings_(std::make_unique<Readings>(record.readings))
    , session_(GameSession::make({.wallClock = *clock_,
                                  .counter = *clock_,
                                  .frontEnd = frontEnd,
                                  .failures = failures,
                                  .cues = cues,
                                  .draws = readings_.get()}))
{
}

// Defined here, where Clock and Readings are complete types, as their unique_ptrs need in order to
// delete them.
Playback::~Playback() = default;

void Playback::playUntil(Micros until)
{
    // An event at exactly `until` is played too. over() is asked first, before next_ is used as an
    // index.
    while (!over() && record_.events[next_].at <= until)
        step();
}

void Playback::step()
{
    if (over())
        return;
    const RecordedEvent& event = record_.events[next_];
    // Set before the event is played, so whatever the session times while handling it gets the
    // recorded moment.
    clock_->now_ = event.at;
    play(event);
    // Looked at before the hashes: a made-up 0 has already gone into the game, and this reason is
    // more exact than a state that differs.
    if (readings_->ranOut()) {
        departure_ = withArguments(
            translated("Playback", "%1-nál a játék több véletlen számot kér, mint amennyi a felvételben van"),
            {seconds(event.at)});
        return;
    }
    // An event may have no check or several. One with afterEvent 4 is compared once events[4] is
    // played, while next_ is still 4.
    while (nextCheck_ < record_.checks.size() && record_.checks[nextCheck_].afterEvent == next_) {
        if (record_.checks[nextCheck_].hash != GameRecorder::stateHash(session_->game())) {
            departure_ =
                withArguments(translated("Playback", "%1-nál a játék már nem a felvett"), {seconds(event.at)});
            return;
        }
        ++nextCheck_;
    }
    ++next_;
}

void Playback::play(const RecordedEvent& event)
{
    GameSession& s = *session_;
    // Null when the payload is no index into the inputs; a Key or Typed event is then passed over,
    // and the other kinds don't use it.
    const RecordedInput* input = event.payload < record_.inputs.size() ? &record_.inputs[event.payload] : nullptr;
    using Kind = RecordedEvent::Kind;
    switch (event.kind) {
    case Kind::Shown:
        s.windowShown(event.flag);
        break;
    case Kind::Restored:
        s.windowRestored();
        break;
    case Kind::Key:
        if (input)
            s.keyPressed(input->key, event.flag, input->text);
        break;
    case Kind::Typed:
        if (input)
            s.typed(input->text);
        break;
    case Kind::InfoClosed:
        s.infoWindowClosed();
        break;
    case Kind::CloseRequested:
        s.closeRequested();
        break;
    case Kind::Paused:
        s.setPaused(event.flag);
        break;
    case Kind::Wake:
        s.wake();
        break;
    case Kind::CatchUp:
        s.catchUp();
        break;
    }
}

} // namespace zardavi
