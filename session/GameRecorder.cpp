/*
 * Gathers one game's events, counter readings and state hashes between begin and finish, which
 * hands the record over and leaves an empty one. Times are kept relative to the start, and a check
 * names its event by index, so an event must be added before the check that follows it.
 */
#include "session/GameRecorder.h"

#include "game/StateText.h"
#include "game/Unit1.h"

#include <utility>

namespace zardavi {

void GameRecorder::begin(Micros now)
{
    record_ = GameRecord{};
    start_ = now;
    nextCheck_ = kCheckInterval;
    recording_ = true;
    overflowed_ = false;
}

void GameRecorder::event(Micros now, RecordedEvent::Kind kind, bool flag, std::string_view key,
                         std::u32string_view text)
{
    if (!recording_ || overflowed_)
        return;
    // The event that finds the record full marks it overflowed, and finish then returns nothing
    // rather than a game cut short.
    if (record_.events.size() >= kMostRecordedEvents) {
        overflowed_ = true;
        return;
    }
    RecordedEvent e{.at = now - start_, .kind = kind, .flag = flag};
    if (kind == RecordedEvent::Kind::Key || kind == RecordedEvent::Kind::Typed) {
        // Taken before the push, the size is the index the new input will have.
        e.payload = static_cast<std::uint32_t>(record_.inputs.size());
        record_.inputs.push_back({std::string(key), std::u32string(text)});
    }
    record_.events.push_back(e);
}

void GameRecorder::lastEventBeganTheNextGame()
{
    if (!recording_ || record_.events.empty())
        return;
    RecordedEvent& last = record_.events.back();
    // Only these kinds pushed an input, so only they take one back.
    if (last.kind == RecordedEvent::Kind::Key || last.kind == RecordedEvent::Kind::Typed)
        record_.inputs.pop_back();
    last = {.at = last.at, .kind = RecordedEvent::Kind::CatchUp};
}

void GameRecorder::reading(std::uint64_t value)
{
    if (recording_ && !overflowed_)
        record_.readings.push_back(value);
}

void GameRecorder::afterEvent(Micros now, const TForm1& game)
{
    if (!recording_ || overflowed_ || record_.events.empty() || now - start_ < nextCheck_)
        return;
    check(game);
    // The next whole second after now: at 2.3 s the next check is due at 3 s, and seconds skipped
    // are not made up.
    nextCheck_ = ((now - start_) / kCheckInterval + 1) * kCheckInterval;
}

void GameRecorder::check(const TForm1& game)
{
    const auto after = static_cast<std::uint32_t>(record_.events.size() - 1);
    // When finish follows a check of the same event, the newer hash replaces it, leaving one check
    // per event.
    if (!record_.checks.empty() && record_.checks.back().afterEvent == after)
        record_.checks.pop_back();
    record_.checks.push_back({after, stateHash(game)});
}

std::optional<GameRecord> GameRecorder::finish(Micros now, Micros endedAt, GameOutcome outcome, const TForm1& game)
{
    if (!recording_)
        return std::nullopt;
    recording_ = false;
    if (overflowed_ || record_.events.empty())
        return std::nullopt;
    // The end is always checked, so that a replay that departs anywhere
    // says so at the latest there.
    check(game);
    record_.outcome = outcome;
    record_.duration = endedAt - start_;
    record_.recorded = now - start_;
    record_.livesLeft = game.state.Lives;
    return std::exchange(record_, GameRecord{});
}

std::uint64_t GameRecorder::stateHash(const TForm1& game)
{
    std::uint64_t hash = 14695981039346656037ull;
    // The cast keeps bytes above 0x7F from being sign-extended into the hash's upper bits.
    for (const char c : stateText(game)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace zardavi
