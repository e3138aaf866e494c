// A recorded game played back into a fresh game session: each event at its
// time on the game's clock, each random draw from the recorded readings, and
// the game's state held against the record's checks, so that a record that
// no longer plays as it was recorded (the rules have changed since) says
// where it departs instead of showing another game.
#pragma once

#include "time/Clock.h"
#include "session/GameRecord.h"
#include "session/GameSession.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace zardavi {

class CueSink;
class FailureSink;
class FrontEnd;

class Playback {
public:
    // The session's front end, failures and cues are the watcher's; all and
    // `record` must outlive this. The session is made at the record's start.
    Playback(const GameRecord& record, FrontEnd& frontEnd, FailureSink& failures, CueSink& cues);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Whether every event has been played, or the game departed.
    bool over() const { return next_ >= record_.events.size() || departure_.has_value(); }
    // The game time the next event comes at.
    Micros nextAt() const { return over() ? record_.recorded : record_.events[next_].at; }
    // Plays the next event, at its time.
    void step();
    // Plays every event up to game time `until`.
    void playUntil(Micros until);

    // Where and how the game left the record, in a line; none while it holds.
    const std::optional<std::string>& departure() const { return departure_; }
    GameSession& session() { return *session_; }

private:
    class Clock;
    class Readings;

    void play(const RecordedEvent& event);

    const GameRecord& record_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Readings> readings_;
    std::unique_ptr<GameSession> session_;
    std::size_t next_ = 0;
    std::size_t nextCheck_ = 0;
    std::optional<std::string> departure_;
};

} // namespace zardavi
