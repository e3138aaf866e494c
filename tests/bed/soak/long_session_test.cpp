// An hour of one session, as a player who never closes the game plays it:
// a new game every few minutes, steering and launches, pauses, the
// information window, every game kept in a data folder as the real game
// keeps it. What the session holds must not grow from game to game, and
// every kept file must stay within its bounds and read back.
#include "game/NoCues.h"
#include "game/Unit1.h"
#include "shell/GameSession.h"
#include "shell/KeptGames.h"
#include "shell/Playback.h"
#include "shell/SilentFrontEnd.h"
#include "tests/bed/TempFolder.h"
#include "tests/bed/VirtualClock.h"
#include "tests/bed/rules/Pilot.h"
#include "tests/bed/soak/HeapInUse.h"
#include "tests/bed/soak/Soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zardavi::soak {
namespace {

namespace fs = std::filesystem;

constexpr Micros kHour = 3'600'000'000;

// The real game's surroundings around one session, with no windows: the
// kept games in a folder of the test's own, each dated by the virtual clock
// (so that no two victories share a second, as in real play they cannot).
class LongSession final : SilentFrontEnd, FailureSink {
public:
    explicit LongSession(const std::string& folder)
        : kept_(folder, 100, [this](const std::string& line) { said_ = line; })
    {
        session_->windowShown(false);
    }

    GameSession& session() { return *session_; }
    TForm1& game() { return session_->game(); }
    Micros now() const { return clock_.now(); }
    void advance(int ms) { clock_.advance(*session_, ms); }
    const KeptGames& kept() const { return kept_; }
    int gamesKept() const { return gamesKept_; }
    // The last line the kept games said, and the last failure: none while
    // all goes well (each replaces the one before, so nothing grows).
    const std::string& said() const { return said_; }
    const std::string& failure() const { return failure_; }

private:
    void gameRecorded(const GameRecord& record) override
    {
        const auto seconds = static_cast<long>(clock_.now() / 1'000'000);
        char date[32];
        std::snprintf(date, sizeof date, "2027-01-05T%02ld:%02ld:%02ldZ", 10 + seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
        kept_.keep({{"1.0.0", date}, record});
        ++gamesKept_;
    }
    void report(const std::string& text) override { failure_ = text; }

    VirtualClock clock_;
    VirtualCounter counter_{clock_, 20270105};
    KeptGames kept_;
    std::string said_;
    std::string failure_;
    int gamesKept_ = 0;
    std::unique_ptr<GameSession> session_ = GameSession::make(
        {.wallClock = clock_, .counter = counter_, .frontEnd = *this, .failures = *this, .cues = noCues()});
};

// Every kept file within its bounds: the results readable and small, the
// last game's replay and each kept victory's readable, at most the five
// fastest victories kept, each named in the results and none besides.
void expectKeptFilesBounded(const KeptGames& kept)
{
    ASSERT_TRUE(fs::exists(kept.resultsFile()));
    EXPECT_LE(fs::file_size(kept.resultsFile()), kMostResultsBytes);
    const Results results = kept.results();
    EXPECT_LE(results.fastest.size(), kFastestKept);
    std::set<std::string> named;
    for (const Victory& v : results.fastest)
        named.insert(v.replay);
    EXPECT_EQ(named.size(), results.fastest.size()) << "two victories share a replay";
    std::set<std::string> found;
    for (const fs::directory_entry& file : fs::directory_iterator(kept.replaysFolder())) {
        const std::string name = file.path().filename();
        EXPECT_LE(file.file_size(), kMostReplayBytes) << name;
        EXPECT_TRUE(std::holds_alternative<Replay>(KeptGames::readReplayFile(file.path()))) << name;
        if (name != KeptGames::kLastGame)
            found.insert(name);
    }
    EXPECT_EQ(found, named);
}

// The last game kept plays back to its end as it was played.
void expectLastGameReplays(const KeptGames& kept)
{
    auto read = KeptGames::readReplayFile(kept.replaysFolder() + "/" + KeptGames::kLastGame);
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<std::string>(read);
    const GameRecord& record = std::get<Replay>(read).record;
    SilentFrontEnd watcher;
    struct : FailureSink {
        void report(const std::string&) override {}
    } failures;
    Playback playback(record, watcher, failures, noCues());
    while (!playback.over())
        playback.step();
    EXPECT_EQ(playback.departure(), std::nullopt);
}

TEST(LongSession, AnHourOfPlayGrowsNothingFromGameToGame)
{
    TempFolder folder("zardavi-long-session");
    LongSession s(folder.path);
    Dice dice(20270105);
    // What is in use at each F2, once the old game is kept and the new one
    // has begun; room for every F2 the hour can hold, so that keeping the
    // figures allocates nothing on the way.
    std::vector<std::size_t> inUse;
    std::vector<std::size_t> recordedAfterF2;
    inUse.reserve(100);
    recordedAfterF2.reserve(100);
    int pauses = 0, infoVisits = 0, launches = 0;
    auto visitInfo = [&] {
        s.session().typed(U"i");
        s.advance(500 + dice.below(5000));
        s.session().infoWindowClosed();
        ++infoVisits;
    };

    while (s.now() < kHour) {
        // A game of two to five minutes, played by a marksman most of the
        // time, else by a restless hand.
        const Micros until = std::min(kHour, s.now() + (120 + dice.below(181)) * Micros{1'000'000});
        const bool aiming = !dice.oneIn(4);
        // Its return runs the setup again, as at the first showing: a
        // marksman reads it before the game, a restless hand at any time.
        if (dice.oneIn(2))
            visitInfo();
        while (s.now() < until) {
            const int what = dice.below(10'000);
            if (what < 5) {
                s.session().keyPressed("P", false, U"p");
                s.advance(1000 + dice.below(20'000));
                s.session().keyPressed("P", false, U"p");
                ++pauses;
            } else if (what < 10 && !aiming) {
                visitInfo();
            } else if (what < 40) {
                // The arrows steer; a restless hand launches with Space too.
                const char* keys[] = {"Left", "Right", "Up", "Down", "Space"};
                s.session().keyPressed(keys[dice.below(aiming ? 4 : 5)], dice.oneIn(3), U"");
            } else {
                const std::string keys = aiming ? rules::marksman(s.game())
                                         : dice.oneIn(5) ? std::string(1, "adwsf"[dice.below(5)])
                                                         : std::string();
                for (const char c : keys) {
                    const char32_t typed[] = {static_cast<char32_t>(c), 0};
                    s.session().typed(typed);
                    launches += c == 'f';
                }
            }
            s.advance(10);
        }
        if (s.now() >= kHour)
            break;
        s.session().keyPressed("F2", false, U"");
        inUse.push_back(heapInUse());
        recordedAfterF2.push_back(s.session().eventsRecorded());
        expectKeptFilesBounded(s.kept());
        expectLastGameReplays(s.kept());
    }
    s.session().typed(U"q");
    ASSERT_TRUE(s.session().closed());
    expectKeptFilesBounded(s.kept());
    expectLastGameReplays(s.kept());
    EXPECT_EQ(s.failure(), "");
    EXPECT_EQ(s.said(), "");

    // The hour held what it claims: many games, some won, pauses and visits
    // to the information window in each.
    const Results results = s.kept().results();
    EXPECT_EQ(results.games, s.gamesKept());
    EXPECT_GE(s.gamesKept(), 12);
    EXPECT_GT(results.victories, static_cast<int>(kFastestKept));
    EXPECT_GT(results.shotDown + results.cityTaken, 0);
    EXPECT_GT(pauses, 20);
    EXPECT_GT(infoVisits, 10);
    EXPECT_GT(launches, 100);

    // A new game's record holds its showing alone; and once the first games
    // have settled what the session keeps for good, what is in use at an F2
    // stays where it was at the third. A text's room may differ by a few
    // bytes from game to game (the sanitizers' allocator counts every byte
    // asked for); anything held on at each game adds up past the slack
    // within the hour.
    for (const std::size_t events : recordedAfterF2)
        EXPECT_LE(events, 2u);
    ASSERT_GT(inUse.size(), 10u);
    constexpr std::size_t kSlack = 64;
    const std::size_t settled = inUse[2];
    for (std::size_t k = 3; k < inUse.size(); ++k)
        EXPECT_LE(inUse[k], settled + kSlack) << "at F2 " << k + 1 << ", against " << settled << " at the third";
    std::printf("%d games in an hour (%d victories), %d pauses, %d visits to the information window; "
                "in use at each F2 from the third: %zu to %zu bytes\n",
                s.gamesKept(), results.victories, pauses, infoVisits,
                *std::min_element(inUse.begin() + 2, inUse.end()), *std::max_element(inUse.begin() + 2, inUse.end()));
}

} // namespace
} // namespace zardavi::soak
