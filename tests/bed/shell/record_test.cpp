// Every game is recorded at the session's door, and a record played back is
// the same game: generated games with stalls, pauses, the information window
// and F2, their state compared wherever the original was looked at, and the
// played-back game's own record the same as the original's. A record that
// no longer plays as recorded says where it departs.
#include "game/NoCues.h"
#include "game/StateText.h"
#include "shell/Playback.h"
#include "shell/SilentFrontEnd.h"
#include "tests/bed/ReplayBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zardavi {
namespace {

// The game's state where the original was looked at: which record, after
// how many of its events.
struct Look {
    std::size_t record;
    std::size_t events;
    std::string state;
};

struct Original {
    std::vector<RecordedGame> records;
    std::vector<Look> looks;
};

// A game of random play, looked at after every step, ended with q; on a
// machine starved as `starvation` says.
Original playGenerated(unsigned game, std::function<Micros(BedDoing)> starvation = {})
{
    std::mt19937 random(game);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    ReplayBed bed(BedChoices{.counterStart = random(), .starvation = std::move(starvation)});
    Original original;
    const char* keys[] = {"Left", "Right", "Up", "Down", "Space", "P", "F2", "F11", "M", "Esc"};
    const int steps = 200 + pick(300);
    for (int step = 0; step < steps; ++step) {
        const int what = pick(100);
        if (what < 40)
            bed.advance(1 + pick(3) * pick(400));
        else if (what < 45)
            bed.stall(1 + pick(300));
        else if (what < 75)
            bed.type(U"wasdfwasdfi x"[pick(13)]);
        else if (what < 95)
            bed.pressKey(keys[pick(10)], pick(4) == 0);
        else
            bed.closeInfo();
        original.looks.push_back({bed.records().size(), bed.session().eventsRecorded(), stateText(bed.game())});
    }
    if (bed.infoShown())
        bed.closeInfo();
    bed.type(U'q');
    original.records = bed.records();
    return original;
}

// A front end that keeps the played-back game's own records.
struct Watcher final : SilentFrontEnd, FailureSink {
    std::vector<GameRecord> records;
    std::vector<std::string> failures;
    void gameRecorded(const GameRecord& record) override { records.push_back(record); }
    void report(const std::string& text) override { failures.push_back(text); }
};

TEST(GameRecord, APlayedBackGameIsTheGameRecordedTickForTick)
{
    int games = 0, looked = 0;
    for (unsigned game = 1; game <= 40; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const Original original = playGenerated(game);
        ASSERT_FALSE(original.records.empty());
        EXPECT_EQ(original.records.back().record.outcome, GameOutcome::Quit);
        for (std::size_t k = 0; k < original.records.size(); ++k) {
            SCOPED_TRACE("record " + std::to_string(k));
            const GameRecord& record = original.records[k].record;
            Watcher watcher;
            Playback playback(record, watcher, watcher, noCues());
            for (const Look& look : original.looks) {
                if (look.record != k)
                    continue;
                while (!playback.over() && playback.session().eventsRecorded() < look.events)
                    playback.step();
                ASSERT_EQ(stateText(playback.session().game()), look.state);
                ++looked;
            }
            while (!playback.over())
                playback.step();
            EXPECT_EQ(playback.departure(), std::nullopt);
            EXPECT_EQ(stateText(playback.session().game()), original.records[k].finalState);
            // A game left for a new one ends where the new one begins.
            if (record.outcome == GameOutcome::Abandoned)
                playback.session().newGame();
            ASSERT_EQ(watcher.records.size(), 1u);
            EXPECT_EQ(watcher.records[0], record);
            EXPECT_EQ(watcher.failures, std::vector<std::string>{});
            ++games;
        }
    }
    // The table must have reached what it claims to cover.
    EXPECT_GT(games, 40);
    EXPECT_GT(looked, 4000);
}

// Where the played-back game of a record is not the original: its
// departure, its last state or its own record; none when it holds.
std::optional<std::string> replayDiffers(const RecordedGame& original)
{
    Watcher watcher;
    Playback playback(original.record, watcher, watcher, noCues());
    while (!playback.over())
        playback.step();
    if (playback.departure())
        return *playback.departure();
    if (stateText(playback.session().game()) != original.finalState)
        return "its last state differs";
    if (original.record.outcome == GameOutcome::Abandoned)
        playback.session().newGame();
    if (watcher.records.size() != 1 || watcher.records[0] != original.record)
        return "its own record differs";
    return std::nullopt;
}

// On a starved machine the game loses its core between two reads of the
// clock, during a wake-up's handlers, the game's making or F2: each event
// is one moment of the game's time all the same, and its record keeps the
// moment the game used (the keys and the pauses too). Without starvation the clock stands still while a
// handler runs, and no such fault can show.
TEST(GameRecord, AGameStarvedOfItsCoreReplaysAsPlayed)
{
    struct Case {
        const char* name;
        // None: at every read, whatever the bed is doing.
        std::optional<BedDoing> during;
        // The chance of a jump at a read, in per mille, and the longest.
        unsigned perMille;
        Micros longest;
    };
    const Case cases[] = {
        {"wake-ups", BedDoing::Waking, 20, 2000},
        {"the making", BedDoing::Making, 1000, 20'000},
        {"F2", BedDoing::NewGame, 500, 20'000},
        {"every read", std::nullopt, 20, 2000},
    };
    constexpr unsigned kGames = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int records = 0, jumps = 0;
        std::vector<std::string> departed;
        for (unsigned game = 1; game <= kGames; ++game) {
            std::mt19937 starving(game * 7919);
            const Original original = playGenerated(game, [&](BedDoing doing) -> Micros {
                if ((c.during && doing != *c.during) || starving() % 1000 >= c.perMille)
                    return 0;
                ++jumps;
                return 1 + static_cast<Micros>(starving() % static_cast<unsigned>(c.longest));
            });
            for (std::size_t k = 0; k < original.records.size(); ++k, ++records) {
                if (const auto differs = replayDiffers(original.records[k]))
                    departed.push_back("game " + std::to_string(game) + " record " + std::to_string(k) + ": " +
                                       *differs);
            }
        }
        EXPECT_EQ(departed, std::vector<std::string>{}) << departed.size() << " of " << records << " records";
        // The starvation must have reached what it claims to.
        EXPECT_GE(jumps, static_cast<int>(kGames));
        EXPECT_GT(records, static_cast<int>(kGames));
    }
}

TEST(GameRecord, EveryKindOfEndingIsRecordedWithItsFigures)
{
    ReplayBed bed(4711);
    // A game left alone is lost in the end, by the city or by the plane.
    for (int second = 0; second < 600 && bed.records().empty(); ++second)
        bed.advance(1000);
    ASSERT_EQ(bed.records().size(), 1u);
    const GameRecord& lost = bed.records()[0].record;
    EXPECT_TRUE(lost.outcome == GameOutcome::CityTaken || lost.outcome == GameOutcome::ShotDown);
    EXPECT_EQ(lost.launches, 0);
    EXPECT_GT(lost.duration, 1'000'000);
    // Recorded on until the ended game's screen stood still, and played back
    // to the very scene the player was left with.
    EXPECT_GE(lost.recorded, lost.duration);
    Watcher watcher;
    Playback playback(lost, watcher, watcher, noCues());
    while (!playback.over())
        playback.step();
    EXPECT_EQ(playback.departure(), std::nullopt);
    EXPECT_EQ(stateText(playback.session().game()), bed.records()[0].finalState);
    // After the end nothing is recorded until F2.
    bed.type("ddd");
    bed.pressF2();
    bed.type(U'f');
    bed.advance(2000);
    bed.pressF2();
    ASSERT_EQ(bed.records().size(), 2u);
    const GameRecord& abandoned = bed.records()[1].record;
    EXPECT_EQ(abandoned.outcome, GameOutcome::Abandoned);
    EXPECT_EQ(abandoned.launches, 1);
    EXPECT_EQ(abandoned.duration, 2'000'000);
    EXPECT_EQ(abandoned.livesLeft, 3);
}

TEST(GameRecord, AReplayThatNoLongerPlaysAsRecordedSaysWhere)
{
    const Original original = playGenerated(7);
    const GameRecord& record = original.records.back().record;
    ASSERT_GE(record.checks.size(), 3u);
    struct Case {
        const char* name;
        void (*spoil)(GameRecord&);
        const char* says;
    };
    const Case cases[] = {
        {"a check that does not hold", [](GameRecord& r) { r.checks[r.checks.size() / 2].hash ^= 1; },
         "a játék már nem a felvett"},
        {"a draw that differs", [](GameRecord& r) { r.readings[r.readings.size() / 2] += 977; },
         "a játék már nem a felvett"},
        {"draws missing", [](GameRecord& r) { r.readings.resize(r.readings.size() / 2); },
         "több véletlen számot kér, mint amennyi a felvételben van"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord spoilt = record;
        c.spoil(spoilt);
        Watcher watcher;
        Playback playback(spoilt, watcher, watcher, noCues());
        while (!playback.over())
            playback.step();
        ASSERT_TRUE(playback.departure());
        EXPECT_NE(playback.departure()->find(c.says), std::string::npos) << *playback.departure();
    }
}

} // namespace
} // namespace zardavi
