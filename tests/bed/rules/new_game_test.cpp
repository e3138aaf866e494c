// F2: a new game at any moment. The new game must be the very game a freshly
// started program plays, dump for dump, with nothing of the old one in it.
//
// The comparison is exact, random draws included: the bed's counter reads
// its start offset plus the virtual time, so a game started by F2 at time T
// on a bed started from offset S draws what a fresh program started from
// offset S + T draws, as long as its timers run from the moment of F2. Only
// the dump's first line, the time, differs.
#include "game/Messages.h"
#include "tests/bed/rules/Pilot.h"
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace zardavi::rules {
namespace {

constexpr int kPilotStep = 10;

std::string withoutTime(const std::string& dump)
{
    return dump.substr(dump.find('\n') + 1);
}

// Presses F2 on `played` and flies the new game beside a freshly started one
// with the same pilot, until both games end or ten minutes have passed,
// comparing the two dumps after F2 and after every step.
void expectAFreshGame(ReplayBed& played, std::uint64_t counterStart, const Pilot& pilot)
{
    played.pressF2();
    ReplayBed fresh(counterStart + static_cast<std::uint64_t>(played.now()));
    ASSERT_EQ(withoutTime(played.dump()), withoutTime(fresh.dump())) << "right after F2";
    for (int t = 0; t < kTenMinutes && fresh.game().Timer3.enabled(); t += kPilotStep) {
        const std::string keys = pilot(fresh.game());
        played.type(keys);
        fresh.type(keys);
        played.advance(kPilotStep);
        fresh.advance(kPilotStep);
        ASSERT_EQ(withoutTime(played.dump()), withoutTime(fresh.dump())) << "after " << t + kPilotStep << " ms";
    }
    EXPECT_TRUE(played.failures().empty());
}

// A whole game flown to its ending; F2 comes a quarter of a second after it,
// while the player's explosion of a defeat by bullets still plays, and once
// more ticks of the old game have fallen due without being delivered.
struct EndingThenNewGame {
    const char* name;
    Pilot pilot;
    const char* label8;
};

const EndingThenNewGame kEndingsThenNewGame[] = {
    {"ShotDown", sittingDuck, kPlaneDestroyed},
    {"CityTaken", bystander, kCityTaken},
    {"Victory", marksman, kCitySaved},
};

void PrintTo(const EndingThenNewGame& c, std::ostream* out)
{
    *out << c.name;
}

class NewGameAfterAnEnding : public testing::TestWithParam<EndingThenNewGame> {};

TEST_P(NewGameAfterAnEnding, IsTheGameOfAFreshProgram)
{
    const EndingThenNewGame& c = GetParam();
    ReplayBed bed(0);
    flyGame(bed, c.pilot, kTenMinutes);
    ASSERT_EQ(bed.game().Label8.text(), c.label8);
    bed.advance(250);
    bed.stall(60);

    // The same pilot plays again, to the ending a fresh start meets.
    expectAFreshGame(bed, 0, c.pilot);
    EXPECT_FALSE(bed.game().Timer3.enabled()) << "the new game was not played to its end";
}

INSTANTIATE_TEST_SUITE_P(Endings, NewGameAfterAnEnding, testing::ValuesIn(kEndingsThenNewGame),
                         [](const auto& info) { return std::string(info.param.name); });

// Games in the middle of play, each holding something that must not reach
// the new game. The enemy holds back its volleys for the first twenty ticks
// (RulesBed's start), so each case decides alone what happens.
struct MidGame {
    const char* name;
    std::function<void(RulesBed&)> arrange;
};

const MidGame kMidGames[] = {
    // Timer3 still has its starting interval and has not ticked: F2 must
    // restart its period, not keep the old one.
    {"BeforeTheFirstEnemyTick", [](RulesBed& f) { f.bed.advance(50); }},
    {"MissilesInFlight",
     [](RulesBed& f) {
         f.bed.type("f");
         f.bed.advance(500);
         ASSERT_TRUE(f.g.Timer1.enabled());
         ASSERT_EQ(f.s.MissilesAway, 1);
     }},
    {"ReloadPendingWithTheFaultText",
     [](RulesBed& f) {
         f.bed.type("f");
         f.bed.advance(3000);
         f.bed.type("f");
         ASSERT_EQ(f.g.Label2.text(), kMissileFault);
         ASSERT_TRUE(f.g.Timer2.enabled());
     }},
    {"EnemyExplosionPlaying",
     [](RulesBed& f) {
         RulesBed::put(f.g.Image3, 300, 199);
         RulesBed::put(f.g.Image5, 310, 210);
         f.tickEnemy();
         f.bed.advance(150);
         ASSERT_EQ(f.s.Hits, 1);
         ASSERT_EQ(f.s.EnemyBlastFrame, 1);
     }},
    {"PlayerExplosionPlayingAndAVolleyFalling",
     [](RulesBed& f) {
         f.s.PlayerHit = 1;
         f.s.EnemyFiring = 1;
         f.tickEnemy();
         f.tickEnemies(3);
         ASSERT_EQ(f.s.Lives, 2);
         ASSERT_TRUE(f.g.Timer5.enabled());
         ASSERT_EQ(f.s.FireTicks, 4);
     }},
    {"ARamsLifeNotYetTaken",
     [](RulesBed& f) {
         RulesBed::put(f.g.Image3, f.g.Image2.left() - 10, f.g.Image2.top() - 11);
         f.tickEnemy();
         ASSERT_EQ(f.s.Hits, 1);
         ASSERT_EQ(f.s.PlayerHit, 1);
         ASSERT_EQ(f.s.Lives, 3);
     }},
    // The game setup of a return from the information window during a
    // flight: the values are a new game's, but the flight and reload run on.
    {"SetUpAgainDuringAFlight",
     [](RulesBed& f) {
         f.bed.type("f");
         f.bed.advance(500);
         f.bed.type("i");
         f.bed.closeInfo();
         f.bed.advance(200);
         ASSERT_EQ(f.s.LoadLevel, 100);
         ASSERT_TRUE(f.g.Timer1.enabled());
         ASSERT_TRUE(f.g.Timer2.enabled());
     }},
};

void PrintTo(const MidGame& c, std::ostream* out)
{
    *out << c.name;
}

class NewGameMidPlay : public testing::TestWithParam<MidGame> {};

TEST_P(NewGameMidPlay, LeavesNothingOfTheOldGame)
{
    RulesBed f;
    ASSERT_NO_FATAL_FAILURE(GetParam().arrange(f));
    // Ticks of the old game fall due while the key waits its turn.
    f.bed.stall(60);
    expectAFreshGame(f.bed, quietStart(), marksman);
}

INSTANTIATE_TEST_SUITE_P(Moments, NewGameMidPlay, testing::ValuesIn(kMidGames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewGameKey, DoesNothingWhileTheInformationWindowIsShown)
{
    ReplayBed bed(0);
    flyGame(bed, bystander, kTenMinutes);
    ASSERT_FALSE(bed.game().Timer3.enabled());
    bed.type("i");
    const std::string before = bed.dump();
    bed.pressF2();
    EXPECT_EQ(bed.dump(), before);

    // Back in the game window the key acts again.
    bed.closeInfo();
    bed.pressF2();
    EXPECT_TRUE(bed.game().Timer3.enabled());
    EXPECT_EQ(bed.game().Label8.text(), "");
}

} // namespace
} // namespace zardavi::rules
