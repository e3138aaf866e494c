// The results: how games are counted and the fastest victories kept, the
// results file read trusting nothing, and what the data folder keeps of the
// games played: the last game, the fastest victories' replays, one table for
// two games running at once, and a bad table put aside, never overwritten.
#include "shell/KeptGames.h"
#include "shell/Results.h"
#include "tests/bed/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace zardavi {
namespace {

namespace fs = std::filesystem;

// The replay name defaults to "r" and the seconds, so a test can tell which victory's file was
// dropped: won(120) has the time 120'000'000 microseconds and the replay "r120". Two victories of
// equal seconds share a name unless the caller gives one.
Victory won(Micros seconds, const std::string& replay = "")
{
    return {seconds * 1'000'000, 2, 5, "2027-01-02T10:00:00Z", replay.empty() ? "r" + std::to_string(seconds) : replay};
}

TEST(Results, EachEndingIsCountedAndOnlyTheFiveFastestVictoriesKept)
{
    Results results;
    // A game that was not won takes no place, so an empty Victory is enough here. These four games
    // still go into the totals checked at the end.
    EXPECT_FALSE(count(results, GameOutcome::ShotDown, {}).place);
    EXPECT_FALSE(count(results, GameOutcome::CityTaken, {}).place);
    EXPECT_FALSE(count(results, GameOutcome::Quit, {}).place);
    EXPECT_FALSE(count(results, GameOutcome::Abandoned, {}).place);
    struct Row {
        Micros seconds;
        std::optional<std::size_t> place;
        std::optional<std::string> dropped;
    };
    // Places count from 0, and a time equal to a kept one goes behind it: after 90, 60 and 120 the
    // table is 60, 90, 120, so the second 60 gets place 1 and 100 then gets place 3. The 200 has
    // neither a place nor a dropped replay, because it pushed nothing out.
    const Row rows[] = {
        {90, 0, {}}, {60, 0, {}}, {120, 2, {}}, {60, 1, {}}, {100, 3, {}},
        // A sixth pushes the slowest out; one slower than all five is not kept.
        {30, 0, "r120"}, {200, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        const Counted counted = count(results, GameOutcome::Victory, won(row.seconds));
        EXPECT_EQ(counted.place, row.place);
        EXPECT_EQ(counted.droppedReplay, row.dropped);
    }
    // Four games not won and seven victories make 11. The totals go on counting victories that
    // have no place among the five, and `unfinished` takes both the quit and the abandoned game.
    EXPECT_EQ(results.games, 11);
    EXPECT_EQ(results.victories, 7);
    EXPECT_EQ(results.shotDown, 1);
    EXPECT_EQ(results.cityTaken, 1);
    EXPECT_EQ(results.unfinished, 2);
    std::vector<Micros> times;
    for (const Victory& v : results.fastest)
        times.push_back(v.time / 1'000'000);
    EXPECT_EQ(times, (std::vector<Micros>{30, 60, 60, 90, 100}));
}

TEST(ResultsFile, ReadsBackWhatIsWrittenAndRefusesWhatIsNot)
{
    Results results;
    // Given out of order, so the file has to list them as 40, 50, 70. With the city taken below,
    // the games come to 4, which the bad cases rely on.
    for (Micros s : {50, 70, 40})
        count(results, GameOutcome::Victory, won(s));
    count(results, GameOutcome::CityTaken, {});
    const std::string good = writeResults(results);
    ASSERT_TRUE(std::holds_alternative<Results>(readResults(good)));
    EXPECT_EQ(std::get<Results>(readResults(good)), results);

    // If `from` is not in the text, find gives npos and replace throws std::out_of_range, so a
    // change in the file's format cannot leave a case quietly testing the good text.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // Each text differs from a good one in one respect. "games 5" disagrees with the 3 victories
    // and 1 defeat listed; 80000000 in place of 40000000 puts 80 s before 50 s; the replay name
    // with "../" would lead out of the replays folder; the last text is one byte over the limit.
    const std::pair<std::string, std::string> bad[] = {
        {"", "0. sor: nem a játék eredményei"},
        {replaced("zardavi-results 1", "zardavi-results 2"), "újabb változata"},
        {replaced("games 4", "games 5"), "nem egyeznek a számok"},
        {replaced("games 4", "games 99999999999"), "hiányzik a(z) games száma"},
        {replaced("victory 40000000", "victory 80000000"), "rossz sorrendben"},
        {replaced(" r40\n", " ../../.bashrc\n"), "hibás győzelem"},
        {replaced("end\n", ""), "hiányzik az eredmények vége"},
        {good + "more\n", "vége után még van valami"},
        {std::string(kMostResultsBytes + 1, 'x'), "hosszabb bármely eredményfájlnál"},
    };
    for (const auto& [text, says] : bad) {
        SCOPED_TRACE(says);
        const auto read = readResults(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_NE(std::get<std::string>(read).find(says), std::string::npos) << std::get<std::string>(read);
    }
}

// Each test gets its own folder and a KeptGames at full speed working in it. Members are built in
// the order they stand, so `folder` must come before `kept`, which takes its path, and `said`
// before the callback that fills it.
class DataFolder : public testing::Test {
protected:
    TempFolder temp{"zardavi-games"};
    fs::path folder = temp.path;
    std::vector<std::string> said;
    KeptGames kept{folder.string(), 100, [this](const std::string& line) { said.push_back(line); }};

    // The smallest game worth keeping: an ending, a length and a single event at time 0. The date
    // is given by the test, so nothing depends on the clock.
    static Replay game(GameOutcome outcome, Micros seconds, const std::string& date)
    {
        Replay replay;
        replay.header = {"1.0.0", date};
        replay.record.outcome = outcome;
        replay.record.duration = seconds * 1'000'000;
        replay.record.events.push_back({.at = 0, .kind = RecordedEvent::Kind::Shown});
        return replay;
    }
    // Names beginning with a dot are left out, and the rest are sorted because a directory is
    // listed in no particular order. The iterator throws if there is no replays folder, so call
    // this after a game has been kept.
    std::vector<std::string> replays() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "replays"))
            if (entry.path().filename().string()[0] != '.')
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DataFolder, KeepsTheLastGameAndTheReplaysOfTheFastestVictoriesOnly)
{
    // A defeat earns no place, but its replay is still written as the last game.
    EXPECT_FALSE(kept.keep(game(GameOutcome::ShotDown, 30, "2027-01-02T10:00:00Z")));
    EXPECT_EQ(replays(), std::vector<std::string>{"last.zardavi-replay"});
    // The times fall from 100 to 95 seconds, so each victory enters at place 0 and the sixth
    // pushes out the 100.
    for (int n = 0; n < 6; ++n) {
        const std::string date = "2027-01-02T10:0" + std::to_string(n) + ":00Z";
        const auto place = kept.keep(game(GameOutcome::Victory, 100 - n, date));
        EXPECT_EQ(place, std::optional<std::size_t>(0)) << "each faster than the one before";
    }
    // The slowest of six fell out, its replay with it.
    EXPECT_EQ(replays().size(), 1u + kFastestKept);
    const Results results = kept.results();
    EXPECT_EQ(results.games, 7);
    ASSERT_EQ(results.fastest.size(), kFastestKept);
    // 95 seconds, the last and fastest of the six. The games above are 7 because the defeat is
    // counted too.
    EXPECT_EQ(results.fastest.front().time, 95'000'000);
    ASSERT_TRUE(kept.fastestReplay());
    EXPECT_TRUE(fs::exists(*kept.fastestReplay()));
    EXPECT_EQ(said, std::vector<std::string>{});
}

TEST_F(DataFolder, ABadResultsFileIsPutAsideNotOverwritten)
{
    // Nothing has been kept yet, so the folder is made here for the bad table to be written into.
    fs::create_directories(folder);
    { std::ofstream(folder / "results") << "zardavi-results 1\ngames 3\nnot a count\n"; }
    // The table stops making sense on its third line, where the count of victories should be.
    // Keeping a game has to read it first, and that is when it is found and put aside.
    kept.keep(game(GameOutcome::CityTaken, 10, "2027-01-02T10:00:00Z"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("results: 3. sor: hiányzik a(z) victories száma; félretéve "), std::string::npos)
        << said[0];
    // The end of the name is not fixed by the test, so the file is looked for by its beginning. It
    // must be there once, with its bytes unchanged.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("results.bad-", 0) == 0) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), "zardavi-results 1\ngames 3\nnot a count\n");
            ++aside;
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(kept.results().games, 1) << "counting afresh";
}

// Two games running at once, each keeping its games as they end: the table
// counts every one of them.
TEST_F(DataFolder, TwoGamesAtOnceLoseNoResult)
{
    // Every fourth game is a victory, so each child wins 10 of its 40, in 50, 54, 58 seconds and
    // so on. Both children use the same times and dates, so the five fastest are 50, 50, 54, 54,
    // 58, and equal victories from two processes still need replays of their own.
    constexpr int kEach = 40;
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child opens the folder through a KeptGames of its own, as a separate game
            // would, instead of the copy inherited from the fixture.
            KeptGames mine(folder.string(), 100, [](const std::string&) {});
            for (int n = 0; n < kEach; ++n)
                mine.keep(game(n % 4 == 0 ? GameOutcome::Victory : GameOutcome::ShotDown, 50 + n,
                               "2027-01-02T10:00:" + std::to_string(10 + n % 50) + "Z"));
            // Leaves without returning into the test runner and without running the fixture's
            // destructors, which belong to the parent.
            _exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const Results results = kept.results();
    EXPECT_EQ(results.games, 2 * kEach);
    // 20 of the 80. An update lost between the two processes would make this or the count of games
    // too low.
    EXPECT_EQ(results.victories, 2 * kEach / 4);
    // Every victory kept in the table has its replay, and no other is left.
    EXPECT_EQ(replays().size(), 1u + results.fastest.size());
    for (const Victory& v : results.fastest)
        EXPECT_TRUE(fs::exists(folder / "replays" / v.replay)) << v.replay;
}

// A slowed game's results are kept apart from those at full speed.
TEST_F(DataFolder, ASlowedGamesResultsAreKeptApart)
{
    // Same folder, half speed. The slowed victory is also the faster one, 40 seconds against 70,
    // so if the tables were mixed it would show as the first at full speed.
    KeptGames slowed(folder.string(), 50, [this](const std::string& line) { said.push_back(line); });
    slowed.keep(game(GameOutcome::Victory, 40, "2027-01-02T10:00:00Z"));
    kept.keep(game(GameOutcome::Victory, 70, "2027-01-02T10:01:00Z"));
    EXPECT_TRUE(fs::exists(folder / "results-50"));
    ASSERT_EQ(slowed.results().fastest.size(), 1u);
    EXPECT_EQ(slowed.results().fastest[0].time, 40'000'000);
    ASSERT_EQ(kept.results().fastest.size(), 1u);
    EXPECT_EQ(kept.results().fastest[0].time, 70'000'000) << "the slowed victory counted at full speed";
    EXPECT_EQ(kept.results().games, 1);
}

} // namespace
} // namespace zardavi
