// The enemy tick: descent, volleys, the order of its steps where it shows, and
// the hits it hands out to both sides.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <string>

namespace zardavi::rules {
namespace {

TEST(EnemyTick, AnIdleTickLowersTheEnemyAndCarriesItsBullets)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 300, 100);
    RulesBed::put(f.g.Image11, -400, 5);
    RulesBed::put(f.g.Image12, -400, 5);
    const EnemyDraws draws = f.nextDraws();
    ASSERT_NE(draws.volley, 0);

    f.tickEnemy();

    EXPECT_EQ(at(f.g.Image3), at(300, 101));
    EXPECT_EQ(at(f.g.Image11), at(348, 133));
    EXPECT_EQ(at(f.g.Image12), at(310, 133));
    EXPECT_EQ(f.g.Timer3.interval(), draws.interval);
    EXPECT_EQ(f.s.EnemyFiring, 0);
    EXPECT_EQ(f.s.FireTicks, 0);
}

// The pace follows the drawn interval, with the timer service's floor of 10 ms.
TEST(EnemyTick, TheNextTickComesAfterTheDrawnInterval)
{
    RulesBed f;
    for (int k = 0; k < 20; ++k) {
        const Micros previous = f.nextEnemyTick();
        const int interval = f.nextDraws().interval;
        const int top = f.g.Image3.top();
        f.advanceTo(previous + Micros{std::max(interval, 10)} * 1000 - 1000);
        EXPECT_EQ(f.g.Image3.top(), top + 1) << "tick " << k;
        f.bed.advance(1);
        EXPECT_EQ(f.g.Image3.top(), top + 2) << "tick " << k;
    }
}

// random(100) is drawn on every tick, firing or not: the column of a new
// enemy is the tick's third draw either way.
class VolleyDraw : public testing::TestWithParam<int> {};

TEST_P(VolleyDraw, IsMadeOnEveryTick)
{
    RulesBed f;
    f.s.EnemyFiring = GetParam();
    RulesBed::put(f.g.Image3, 300, 199);
    RulesBed::put(f.g.Image5, 310, 210);
    const int column = f.nextDraws().column;

    f.tickEnemy();

    EXPECT_EQ(f.s.Hits, 1);
    EXPECT_EQ(at(f.g.Image3), at(column, -72));
}

INSTANTIATE_TEST_SUITE_P(EnemyFiring, VolleyDraw, testing::Values(0, 1));

// On the tick a volley starts the bullets are first set on the enemy, then
// fall 5; after the volley's last tick they ride on the enemy again, unless
// the very next tick starts a new volley.
struct VolleyStartCase {
    const char* name;
    int firstTickDraw;  // -1: any
    int secondTickDraw; // 0 starts a volley, 1: any other draw
    int fireTicksBefore;
    int enemyFiringBefore;
    int fireTicksAfterFirst;
    int fireTicksAfterSecond;
    int bulletsBelowEnemyAfterSecond;
};

class VolleyStart : public testing::TestWithParam<VolleyStartCase> {};

TEST_P(VolleyStart, SetsTheBulletsOnTheEnemyThenLetsThemFall)
{
    const VolleyStartCase& c = GetParam();
    const auto start = counterStartWhere(2, [&](const std::vector<EnemyDraws>& t) {
        return (c.firstTickDraw < 0 || (t[0].volley == 0) == (c.firstTickDraw == 0))
            && (t[1].volley == 0) == (c.secondTickDraw == 0);
    });
    RulesBed f(start);
    RulesBed::put(f.g.Image3, 300, 100);
    RulesBed::put(f.g.Image11, 700, 50);
    RulesBed::put(f.g.Image12, 662, 50);
    f.s.EnemyFiring = c.enemyFiringBefore;
    f.s.FireTicks = c.fireTicksBefore;

    f.tickEnemy();
    EXPECT_EQ(f.s.FireTicks, c.fireTicksAfterFirst);
    f.tickEnemy();
    EXPECT_EQ(f.s.FireTicks, c.fireTicksAfterSecond);
    EXPECT_EQ(f.s.EnemyFiring, c.fireTicksAfterSecond > 0 ? 1 : 0);
    EXPECT_EQ(f.g.Image3.top(), 102);
    EXPECT_EQ(at(f.g.Image11), at(348, 102 + c.bulletsBelowEnemyAfterSecond));
    EXPECT_EQ(at(f.g.Image12), at(310, 102 + c.bulletsBelowEnemyAfterSecond));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VolleyStart,
    testing::Values(VolleyStartCase{"StartsOnADrawOfZero", 1, 0, 0, 0, 0, 1, 37},
                    VolleyStartCase{"TheLastTickEndsItAndANewOneCanStartAtOnce", -1, 0, 299, 1, 0, 1, 37},
                    VolleyStartCase{"AfterItsLastTickTheBulletsRideAgain", -1, 1, 299, 1, 0, 0, 32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyVolley, LastsExactlyThreeHundredTicksOfFivePixels)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 900, -600);
    RulesBed::put(f.g.Image11, 948, -568);
    RulesBed::put(f.g.Image12, 910, -568);
    f.s.EnemyFiring = 1;

    f.tickEnemies(299);
    EXPECT_EQ(f.s.EnemyFiring, 1);
    EXPECT_EQ(f.s.FireTicks, 299);
    EXPECT_EQ(f.g.Image11.top(), -568 + 299 * 5);

    f.tickEnemy();
    EXPECT_EQ(f.s.EnemyFiring, 0);
    EXPECT_EQ(f.s.FireTicks, 0);
    EXPECT_EQ(at(f.g.Image11), at(948, -568 + 1500));
    EXPECT_EQ(at(f.g.Image12), at(910, -568 + 1500));
    EXPECT_EQ(f.s.Lives, 3);
}

// The lives test and the city test belong to the volley block: a tick that
// does not enter it neither takes a pending life nor the city.
struct VolleyOnlyCase {
    const char* name;
    int enemyFiring;
    int playerHit;
    int enemyTopAfter;
    int lives;
    bool cityTaken;
};

class VolleyOnlyTests : public testing::TestWithParam<VolleyOnlyCase> {};

TEST_P(VolleyOnlyTests, RunOnlyOnVolleyTicks)
{
    const VolleyOnlyCase& c = GetParam();
    RulesBed f;
    ASSERT_NE(f.nextDraws().volley, 0);
    RulesBed::put(f.g.Image2, 400, 600);
    f.missilesUnderTheWings();
    RulesBed::put(f.g.Image3, 900, c.enemyTopAfter - 1);
    f.s.EnemyFiring = c.enemyFiring;
    f.s.PlayerHit = c.playerHit;

    f.tickEnemy();

    EXPECT_EQ(f.s.Lives, c.lives);
    EXPECT_EQ(f.g.Label7.text(), std::to_string(c.lives));
    EXPECT_EQ(f.s.PlayerHit, c.lives == 3 ? c.playerHit : 0);
    EXPECT_EQ(f.g.Timer3.enabled(), !c.cityTaken);
    EXPECT_EQ(f.g.Label8.text(), c.cityTaken ? kCityTaken : "");
    EXPECT_EQ(f.g.Image3.visible(), !c.cityTaken);
    if (c.lives == 2) {
        EXPECT_EQ(at(f.g.Image17), at(400, 600));
        EXPECT_TRUE(f.g.Timer5.enabled());
        EXPECT_EQ(f.g.Image11.left(), -400);
        EXPECT_EQ(f.g.Image12.left(), -400);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VolleyOnlyTests,
                         testing::Values(VolleyOnlyCase{"PendingHitWaitsForAVolleyTick", 0, 1, 200, 3, false},
                                         VolleyOnlyCase{"PendingHitIsTakenOnAVolleyTick", 1, 1, 200, 2, false},
                                         VolleyOnlyCase{"CityBandIgnoredWithoutAVolley", 0, 0, 495, 3, false},
                                         VolleyOnlyCase{"Top490IsAboveTheBand", 1, 0, 490, 3, false},
                                         VolleyOnlyCase{"Top491IsTheBandsFirstRow", 1, 0, 491, 3, true},
                                         VolleyOnlyCase{"Top499IsTheBandsLastRow", 1, 0, 499, 3, true},
                                         VolleyOnlyCase{"Top500IsBelowTheBand", 1, 0, 500, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An enemy that passed the band without a volley tick there comes back at the
// top once it is below the window, with no hit and no life counted.
TEST(SunkEnemy, ComesBackAtTheTopAsANewEnemy)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 900, 489);
    // The quiet start's first twenty ticks start no volley, so none of the
    // ticks through the band is a volley tick.
    f.tickEnemies(11);
    ASSERT_EQ(f.g.Image3.top(), 500);
    ASSERT_TRUE(f.g.Timer3.enabled());

    f.g.Image3.setTop(767);
    f.tickEnemy();
    EXPECT_EQ(f.g.Image3.top(), 768) << "768 is still not below the window";

    const int column = f.nextSunkColumn();
    f.tickEnemy();
    EXPECT_EQ(at(f.g.Image3), at(column, -72));
    EXPECT_GE(column, 72);
    EXPECT_LE(column, 971);
    ASSERT_EQ(f.s.EnemyFiring, 0);
    EXPECT_EQ(at(f.g.Image11), at(column + 48, -72 + 32)) << "the bullets ride on the new enemy";
    EXPECT_EQ(f.s.Hits, 0);
    EXPECT_EQ(f.g.Label4.text(), "0");
    EXPECT_EQ(f.s.Lives, 3);
    EXPECT_FALSE(f.g.Timer4.enabled()) << "no explosion";
    EXPECT_EQ(f.g.Image10.left(), -100);
    EXPECT_TRUE(f.g.Timer3.enabled());
}

// Volleys fired below the band change nothing about it.
TEST(SunkEnemy, ReturnsOnTheTickItPassesTheWindowsBottom)
{
    for (std::uint64_t start : {0u, 7u, 4242u, 99991u}) {
        RulesBed f(start);
        RulesBed::put(f.g.Image2, 10, 397);
        f.missilesUnderTheWings();
        RulesBed::put(f.g.Image3, 900, 520);
        f.s.EnemyFiring = 0;
        int ticks = 0;
        while (f.g.Image3.top() >= 0 && ticks < 400) {
            ASSERT_NO_FATAL_FAILURE(f.tickEnemy());
            ++ticks;
        }
        EXPECT_EQ(ticks, 769 - 520) << "start " << start;
        EXPECT_EQ(f.g.Image3.top(), -72);
        EXPECT_GE(f.g.Image3.left(), 72);
        EXPECT_LE(f.g.Image3.left(), 971);
        EXPECT_EQ(f.s.Hits, 0);
        EXPECT_EQ(f.s.Lives, 3);
    }
}

// The victory test comes before this tick's hits are counted.
TEST(StepOrder, TheTenthHitIsNoticedOnTheNextTick)
{
    RulesBed f;
    f.s.Hits = 9;
    RulesBed::put(f.g.Image3, 300, 199);
    RulesBed::put(f.g.Image5, 310, 210);

    f.tickEnemy();
    EXPECT_EQ(f.s.Hits, 10);
    EXPECT_EQ(f.g.Label4.text(), "10");
    EXPECT_TRUE(f.g.Timer3.enabled());
    EXPECT_EQ(f.g.Label5.text(), kMissileLoaded);

    f.tickEnemy();
    EXPECT_EQ(f.g.Label5.text(), kYouWon);
    EXPECT_FALSE(f.g.Timer3.enabled());
}

// A ram destroys the enemy at once; the player's life goes only on the next
// tick that enters the volley block, wherever the plane is by then.
TEST(Ram, DestroysTheEnemyAtOnceAndCostsALifeOnALaterVolleyTick)
{
    RulesBed f;
    RulesBed::put(f.g.Image2, 400, 600);
    RulesBed::put(f.g.Image4, 100, 300);
    RulesBed::put(f.g.Image5, 60, 300);
    f.s.MissilesAway = 1;
    RulesBed::put(f.g.Image3, 380, 579);
    const int column = f.nextDraws().column;

    f.tickEnemy();
    EXPECT_EQ(f.s.Hits, 1);
    EXPECT_EQ(f.g.Label4.text(), "1");
    EXPECT_EQ(at(f.g.Image10), at(380, 580));
    EXPECT_TRUE(f.g.Timer4.enabled());
    EXPECT_EQ(at(f.g.Image3), at(column, -72));
    EXPECT_EQ(at(f.g.Image4), at(100, 300)) << "a ram parks no missile";
    EXPECT_EQ(at(f.g.Image5), at(60, 300));
    EXPECT_EQ(f.s.Rammed, 0);
    EXPECT_EQ(f.s.PlayerHit, 1);
    EXPECT_EQ(f.s.Lives, 3);
    EXPECT_FALSE(f.g.Timer5.enabled());

    ASSERT_NE(f.nextDraws().volley, 0);
    f.tickEnemy();
    EXPECT_EQ(f.s.Lives, 3);

    f.bed.type("aaaas");
    f.s.EnemyFiring = 1;
    f.tickEnemy();
    EXPECT_EQ(f.s.Lives, 2);
    EXPECT_EQ(f.g.Label7.text(), "2");
    EXPECT_EQ(f.s.PlayerHit, 0);
    EXPECT_EQ(at(f.g.Image17), at(380, 605));
    EXPECT_TRUE(f.g.Timer5.enabled());
    EXPECT_EQ(f.g.Image11.left(), -400);
    EXPECT_EQ(f.g.Image12.left(), -400);
    EXPECT_EQ(f.s.Hits, 1);
}

// A ram and a missile on one tick count one hit, and the missiles, not
// parked, stop where they are.
TEST(Ram, WithAMissileHitOnTheSameTickCountsOneHitAndLeavesThePair)
{
    RulesBed f;
    RulesBed::put(f.g.Image2, 400, 600);
    f.missilesUnderTheWings();
    f.g.Timer1.setEnabled(true);
    RulesBed::put(f.g.Image3, 380, 579);
    // The flight ticks before the enemy tick lift the pair; it stays in the square.
    f.tickEnemy();
    const int pairTop = f.g.Image4.top();
    ASSERT_LT(pairTop, 624);
    EXPECT_EQ(f.s.Hits, 1);
    EXPECT_EQ(f.g.Image4.left(), 448);
    EXPECT_EQ(f.g.Image5.left(), 408);
    EXPECT_FALSE(f.g.Timer1.enabled());
    f.tickEnemy();
    EXPECT_EQ(f.g.Image4.top(), pairTop) << "the pair hangs where the hit stopped it";
    EXPECT_EQ(f.s.Hits, 1);
}

// Lives lost to bullets and a ram: what one tick costs.
struct LivesCase {
    const char* name;
    int pendingRam;    // PlayerHit standing from an earlier ram
    bool bothBullets;  // else only Image12
    bool ramThisTick;
    int livesAfterFirst;
    int livesAfterSecond; // after one more volley tick
};

class LivesLost : public testing::TestWithParam<LivesCase> {};

TEST_P(LivesLost, OnAVolleyTick)
{
    const LivesCase& c = GetParam();
    RulesBed f;
    RulesBed::put(f.g.Image2, 400, 600);
    RulesBed::put(f.g.Image4, -400, 0);
    RulesBed::put(f.g.Image5, -400, 0);
    RulesBed::put(f.g.Image3, c.ramThisTick ? 380 : 900, c.ramThisTick ? 579 : 99);
    RulesBed::put(f.g.Image12, 410, 605);
    RulesBed::put(f.g.Image11, c.bothBullets ? 460 : -400, 605);
    f.s.EnemyFiring = 1;
    f.s.PlayerHit = c.pendingRam;

    f.tickEnemy();
    EXPECT_EQ(f.s.Lives, c.livesAfterFirst);
    f.tickEnemy();
    EXPECT_EQ(f.s.Lives, c.livesAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, LivesLost,
                         testing::Values(LivesCase{"BothBulletsCostOneLife", 0, true, false, 2, 2},
                                         LivesCase{"PendingRamAndABulletCostOneLife", 1, false, false, 2, 2},
                                         LivesCase{"PendingRamAndBothBulletsCostOneLife", 1, true, false, 2, 2},
                                         LivesCase{"ABulletAndARamCostOneLifeNowAndOneLater", 0, false, true, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bullets of a volley fall on after the enemy that fired them is gone and
// ride on the new enemy once the volley has ended.
TEST(EnemyVolley, OutlivesTheEnemyThatFiredIt)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 152, 49);
    RulesBed::put(f.g.Image11, 200, 100);
    RulesBed::put(f.g.Image12, 162, 100);
    RulesBed::put(f.g.Image4, 160, 60);
    f.s.EnemyFiring = 1;
    f.s.FireTicks = 298;
    const int column = f.nextDraws().column;

    f.tickEnemy();
    ASSERT_EQ(f.s.Hits, 1);
    EXPECT_EQ(at(f.g.Image11), at(200, 105));
    EXPECT_EQ(at(f.g.Image12), at(162, 105));
    f.tickEnemy();
    EXPECT_EQ(at(f.g.Image11), at(200, 110));
    EXPECT_EQ(f.s.EnemyFiring, 0);

    ASSERT_NE(f.nextDraws().volley, 0);
    f.tickEnemy();
    EXPECT_EQ(at(f.g.Image3), at(column, -70));
    EXPECT_EQ(at(f.g.Image11), at(column + 48, -38));
    EXPECT_EQ(at(f.g.Image12), at(column + 10, -38));
}

// After a ram the pair hangs in mid-air with Timer1 stopped; a new enemy
// coming down onto it is destroyed and the pair is parked.
TEST(HangingMissiles, StillDestroyAnEnemyAndAreThenParked)
{
    RulesBed f;
    f.bed.type("f");
    f.tickEnemies(40);
    RulesBed::put(f.g.Image3, 460, 579);
    f.tickEnemy();
    ASSERT_EQ(f.s.Hits, 1);
    ASSERT_FALSE(f.g.Timer1.enabled());
    const int pairTop = f.g.Image5.top();
    ASSERT_LT(pairTop, 500) << "the pair was well away from the ram";
    EXPECT_EQ(f.g.Image5.left(), 488);

    f.tickEnemies(5);
    EXPECT_EQ(at(f.g.Image5), at(488, pairTop));
    RulesBed::put(f.g.Image3, 470, pairTop - 31);
    f.tickEnemy();
    EXPECT_EQ(f.s.Hits, 2);
    EXPECT_EQ(at(f.g.Image4), at(-400, pairTop));
    EXPECT_EQ(at(f.g.Image5), at(-400, pairTop));
}

// Missiles resting under the wings destroy an enemy that comes down on them
// and are parked though no launch took place; from there they follow the
// plane, fly from there, and come back under the wings after that reload.
TEST(RestingMissiles, DestroyAnEnemyComingDownOnThemAndAreParked)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 470, 599);
    f.tickEnemy();
    EXPECT_EQ(f.s.Hits, 1);
    EXPECT_EQ(at(f.g.Image4), at(-400, 616));
    EXPECT_EQ(at(f.g.Image5), at(-400, 616));
    EXPECT_EQ(f.s.LoadLevel, 100);
    EXPECT_EQ(f.s.MissilesAway, 0);
    EXPECT_FALSE(f.g.Timer1.enabled());
    EXPECT_FALSE(f.g.Timer2.enabled());

    f.stopEnemy();
    f.bed.type("dw");
    EXPECT_EQ(at(f.g.Image4), at(-395, 611));
    EXPECT_EQ(at(f.g.Image5), at(-395, 611));
    f.bed.type("f");
    f.bed.advance(100);
    EXPECT_EQ(at(f.g.Image5), at(-395, 611 - 20));
    f.bed.advance(10'900);
    EXPECT_EQ(at(f.g.Image4), at(533, 611));
    EXPECT_EQ(at(f.g.Image5), at(493, 611));
}

} // namespace
} // namespace zardavi::rules
