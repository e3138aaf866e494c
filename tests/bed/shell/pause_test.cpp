// p on the replay bed. A game paused at any moment, for any span, goes on
// exactly as the same game never paused, dump for dump, only later by the
// pause: the clock its timers read and the counter its draws restart from
// both stood still. Keys typed while paused change nothing, not even later,
// and nothing wakes the program meanwhile.
#include "game/Messages.h"
#include "tests/bed/shell/Twins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace zardavi::pause {
namespace {

using namespace rules;

constexpr int kAfterwards = 30'000;

// Keeps away from the enemy as the bystander does and, once there, fires
// whenever the gauge is full: the pair climbs out of sight, a hit never.
std::string wideShot(const TForm1& g)
{
    const std::string keys = bystander(g);
    return keys.empty() && g.state.LoadLevel == 100 ? "f" : keys;
}

// Where a game is paused: reached by a pilot in a game started from `start`.
struct Moment {
    const char* name;
    std::uint64_t start;
    Pilot pilot;
    std::function<bool(const TForm1&)> reached;
    // Ticks fall due while p waits its turn behind a busy event loop.
    bool busy = false;
};

const Moment kMoments[] = {
    // Timer3 still runs its first, starting period.
    {"AtTheStart", 5, marksman, [](const TForm1&) { return true; }},
    {"MidFlight", 5, marksman,
     [](const TForm1& g) { return g.Timer1.enabled() && g.Image4.top() > 100 && g.Image4.top() < 500; }},
    {"MidFlightWithTicksWaiting", 5, marksman,
     [](const TForm1& g) { return g.Timer1.enabled() && g.Image4.top() > 100 && g.Image4.top() < 500; }, true},
    // The pair climbs out of sight: its ticks are held back when p comes.
    {"FlightOutOfSight", 5, wideShot,
     [](const TForm1& g) { return g.Timer1.enabled() && g.Image4.top() < -300; }},
    {"MidReload", 5, marksman, [](const TForm1& g) { return g.Timer2.enabled() && g.state.LoadLevel == 50; }},
    {"MidEnemyExplosion", 5, marksman, [](const TForm1& g) { return g.state.EnemyBlastFrame == 2; }},
    {"MidPlayerExplosion", 5, sittingDuck, [](const TForm1& g) { return g.Timer5.enabled(); }},
    {"AfterAnEnding", 5, bystander, [](const TForm1& g) { return !g.Timer3.enabled(); }},
    {"RightAfterAVictory", 0, marksman,
     [](const TForm1& g) { return !g.Timer3.enabled() && g.Label8.text() == kCitySaved; }},
};

void PrintTo(const Moment& m, std::ostream* out)
{
    *out << m.name;
}

// What a player may press while the game stands: none of it may act, then
// or later. (q, F2, F11 and Escape act, and are shown apart.)
void pressEverythingButTheKeysThatAct(ReplayBed& bed)
{
    bed.type("wasdfi fFWIpP");
    for (const char* key : {"Left", "Right", "Up", "Down", "Space"}) {
        bed.pressKey(key);
        bed.pressKey(key, true);
    }
    // A held p: its repeats do not resume.
    bed.pressKey("p", true);
}

class PauseAnywhere : public testing::TestWithParam<std::tuple<Moment, int>> {};

TEST_P(PauseAnywhere, TheGameGoesOnAsIfNeverPaused)
{
    const auto& [moment, span] = GetParam();
    ReplayBed plain(moment.start), paused(moment.start);
    // The two fly the same game up to the moment.
    ASSERT_NO_FATAL_FAILURE(flyTwins(plain, paused, moment.pilot, kTenMinutes, 0, moment.reached));
    ASSERT_TRUE(moment.reached(plain.game())) << "the game never came to the moment";
    if (moment.busy) {
        plain.stall(35);
        paused.stall(35);
    }

    ASSERT_TRUE(paused.pressKey("p"));
    ASSERT_TRUE(paused.paused());
    const long wakeUps = paused.wakeUps();
    pressEverythingButTheKeysThatAct(paused);
    paused.advance(span / 2);
    pressEverythingButTheKeysThatAct(paused);
    paused.advance(span - span / 2);
    EXPECT_EQ(paused.wakeUps(), wakeUps) << "the timers woke the program while paused";
    EXPECT_FALSE(paused.infoShown());
    paused.pressKey("p");
    ASSERT_FALSE(paused.paused());

    ASSERT_NO_FATAL_FAILURE(expectSameGame(plain, paused, span, "right after the pause"));
    ASSERT_NO_FATAL_FAILURE(flyTwins(plain, paused, moment.pilot, kAfterwards, span));
    EXPECT_TRUE(paused.failures().empty());
}

INSTANTIATE_TEST_SUITE_P(MomentsAndSpans, PauseAnywhere,
                         testing::Combine(testing::ValuesIn(kMoments), testing::Values(1, 1234, 3'600'000)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::to_string(std::get<1>(info.param)) + "ms";
                         });

// Pauses over and over through a whole game: what each pause takes from the
// clock and the counter adds up.
TEST(Pause, ManyPausesInOneGameAddUp)
{
    ReplayBed plain(17), paused(17);
    long long later = 0;
    for (int round = 0; round < 400 && plain.game().Timer3.enabled(); ++round) {
        ASSERT_NO_FATAL_FAILURE(flyTwins(plain, paused, marksman, 770, later));
        paused.pressKey("p");
        paused.advance(333 + round);
        paused.pressKey("p");
        later += 333 + round;
    }
    EXPECT_FALSE(plain.game().Timer3.enabled()) << "the game was not played to its end";
    EXPECT_EQ(plain.game().Label8.text(), paused.game().Label8.text());
}

TEST(Pause, QQuitsWhilePaused)
{
    ReplayBed bed(3);
    bed.advance(500);
    bed.pressKey("p");
    bed.type("q");
    EXPECT_TRUE(bed.closed());
}

// F2 while paused: a new game that runs, the very game a program started at
// that moment of the game's time plays.
TEST(Pause, F2StartsANewGameThatIsNotPaused)
{
    constexpr std::uint64_t kStart = 41;
    ReplayBed played(kStart);
    played.advance(3000);
    played.pressKey("p");
    played.advance(5000);
    played.pressF2();
    EXPECT_FALSE(played.paused());

    // The bed's counter counts microseconds.
    ReplayBed fresh(kStart + 3'000'000);
    ASSERT_NO_FATAL_FAILURE(expectSameGame(fresh, played, 8000, "right after F2"));
    ASSERT_NO_FATAL_FAILURE(flyTwins(fresh, played, marksman, kAfterwards, 8000));
}

// The information window keeps its own keys: p does not reach the game
// behind it, which runs on.
TEST(Pause, POnTheInformationWindowDoesNothing)
{
    ReplayBed bed(9);
    bed.type("i");
    bed.pressKey("p");
    EXPECT_FALSE(bed.paused());
    const int top = bed.game().Image3.top();
    bed.advance(1000);
    EXPECT_GT(bed.game().Image3.top(), top);
}

} // namespace
} // namespace zardavi::pause
