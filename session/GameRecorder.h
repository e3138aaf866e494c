// Keeps the record of the game being played, as the session hears it: it
// begins with the game, takes every event from outside, every reading of the
// counter the draws restart from, and once a second of game time the hash
// of the game's state; it ends with the game, the quit or a new game.
#pragma once

#include "session/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zardavi {

class TForm1;

class GameRecorder {
public:
    // A new game has begun at game time `now`; any record kept so far is
    // dropped (the session hands it on first).
    void begin(Micros now);
    bool recording() const { return recording_; }
    std::size_t eventCount() const { return recording_ ? record_.events.size() : 0; }

    void event(Micros now, RecordedEvent::Kind kind, bool flag = false, std::string_view key = {},
               std::u32string_view text = {});
    // The last event (an F2) began the next game: this one keeps only the
    // catch-up it made first, at the same moment.
    void lastEventBeganTheNextGame();
    void reading(std::uint64_t value);
    void launched() { ++record_.launches; }
    // After each event from outside: the state's hash, once a second.
    void afterEvent(Micros now, const TForm1& game);

    // Ends the record at `now`, the game having ended at `endedAt` (the
    // game's time goes until then); none when nothing was being recorded,
    // or the game grew past what a record holds.
    std::optional<GameRecord> finish(Micros now, Micros endedAt, GameOutcome outcome, const TForm1& game);

    // The hash a check holds: FNV-1a over the game's state as text.
    static std::uint64_t stateHash(const TForm1& game);

    static constexpr Micros kCheckInterval = 1'000'000;

private:
    void check(const TForm1& game);

    GameRecord record_;
    Micros start_ = 0;
    Micros nextCheck_ = 0;
    bool recording_ = false;
    bool overflowed_ = false;
};

} // namespace zardavi
