// The missile pair: launch, flight, reload, and the weapon's states when a hit
// or a setup comes in between.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace zardavi::rules {
namespace {

constexpr int kReloadTick = 1100;

// A dump without the line of one component, to see that nothing else moved.
std::string dumpWithout(const ReplayBed& bed, const std::string& name)
{
    std::istringstream in(bed.dump());
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind(name + ' ', 0) != 0)
            out += line + '\n';
    return out;
}

// A bed with the enemy held still, so that only the weapon acts.
class Missiles : public testing::Test {
protected:
    void SetUp() override
    {
        f.bed.advance(1000);
        f.stopEnemy();
    }

    void expectPairUnderTheWings()
    {
        EXPECT_EQ(at(f.g.Image4), at(f.g.Image2.left() + 48, f.g.Image2.top() + 24));
        EXPECT_EQ(at(f.g.Image5), at(f.g.Image2.left() + 8, f.g.Image2.top() + 24));
    }

    void expectReloaded()
    {
        EXPECT_EQ(f.s.LoadLevel, 100);
        EXPECT_EQ(f.g.ProgressBar1.position(), 100);
        EXPECT_EQ(f.g.Label5.text(), kMissileLoaded);
        EXPECT_EQ(f.g.Label5.fontColour(), kRed);
        EXPECT_EQ(f.g.Label5.fontSize(), 30);
        EXPECT_FALSE(f.g.Timer1.enabled());
        EXPECT_FALSE(f.g.Timer2.enabled());
        EXPECT_EQ(f.s.MissilesAway, 0);
        expectPairUnderTheWings();
    }

    RulesBed f;
};

TEST_F(Missiles, ALaunchEmptiesTheGaugeAndStartsFlightAndReload)
{
    f.bed.type("f");

    EXPECT_EQ(f.g.ProgressBar1.position(), 0);
    EXPECT_EQ(f.s.LoadLevel, 0);
    EXPECT_EQ(f.s.MissilesLeft, 9);
    EXPECT_EQ(f.g.Label1.text(), "9");
    EXPECT_EQ(f.g.Label5.text(), "");
    EXPECT_TRUE(f.g.Timer1.enabled());
    EXPECT_TRUE(f.g.Timer2.enabled());
    EXPECT_EQ(f.s.MissilesAway, 0) << "set only by the first flight tick";

    // An f during the reload shows the fault; the next launch removes it.
    f.bed.advance(500);
    f.bed.type("f");
    EXPECT_EQ(f.g.Label2.text(), kMissileFault);
    f.bed.advance(11 * kReloadTick);
    f.bed.type("f");
    EXPECT_EQ(f.g.Label2.text(), "");
    EXPECT_EQ(f.g.Label1.text(), "8");
    EXPECT_EQ(f.s.LoadLevel, 0);
}

// Anything but exactly 100 refuses the launch and changes nothing but Label2.
class LaunchRefused : public Missiles, public testing::WithParamInterface<int> {};

TEST_P(LaunchRefused, ShowsTheFaultInRedAndNothingElse)
{
    f.s.LoadLevel = GetParam();
    const std::string before = dumpWithout(f.bed, "Label2");

    f.bed.type("f");

    EXPECT_EQ(dumpWithout(f.bed, "Label2"), before);
    EXPECT_EQ(f.g.Label2.text(), kMissileFault);
    EXPECT_EQ(f.g.Label2.fontColour(), kRed);
    EXPECT_EQ(f.g.Label2.fontSize(), 8);
}

INSTANTIATE_TEST_SUITE_P(LoadLevels, LaunchRefused, testing::Values(0, 10, 90, 99, 101, 110));

TEST_F(Missiles, FlyTwoPixelsPerFlightTickEveryTenMilliseconds)
{
    f.bed.type("f");
    f.bed.advance(9);
    EXPECT_EQ(f.g.Image4.top(), 616);
    // Until the first flight tick the pair still hangs on the plane.
    f.bed.type("d");
    EXPECT_EQ(at(f.g.Image4), at(533, 616));

    f.bed.advance(1);
    EXPECT_EQ(f.s.MissilesAway, 1);
    EXPECT_EQ(at(f.g.Image4), at(533, 614));
    EXPECT_EQ(at(f.g.Image5), at(493, 614));

    f.bed.type("d");
    f.bed.advance(990);
    EXPECT_EQ(at(f.g.Image4), at(533, 616 - 2 * 100));
    EXPECT_EQ(at(f.g.Image5), at(493, 616 - 2 * 100));
    EXPECT_EQ(f.g.Image2.left(), 490);
}

// The reload runs from the launch: ten ticks of 1100 ms, the tenth puts the
// pair back under the wings wherever the plane has gone.
TEST_F(Missiles, TheReloadEndsTenReloadTicksAfterTheLaunch)
{
    const Micros launch = f.bed.now();
    f.bed.type("f");
    for (int k = 1; k <= 9; ++k) {
        f.advanceTo(launch + Micros{k} * kReloadTick * 1000);
        EXPECT_EQ(f.s.LoadLevel, 10 * k);
        EXPECT_EQ(f.g.ProgressBar1.position(), 10 * k);
    }
    f.bed.type("dddww");
    f.advanceTo(launch + Micros{10 * kReloadTick - 1} * 1000);
    EXPECT_EQ(f.s.LoadLevel, 90);
    EXPECT_EQ(f.g.Label5.text(), "");
    EXPECT_TRUE(f.g.Timer2.enabled());
    EXPECT_LT(f.g.Image4.top(), 0) << "a pair that hits nothing flies on out of the window";

    f.bed.advance(1);
    expectReloaded();
    EXPECT_EQ(at(f.g.Image2), at(495, 582));

    f.bed.type("f");
    EXPECT_EQ(f.g.Label1.text(), "8");
}

TEST_F(Missiles, TenLaunchesThenTheWeaponIsSpent)
{
    for (int k = 1; k <= 10; ++k) {
        f.bed.type("f");
        EXPECT_EQ(f.g.Label1.text(), std::to_string(10 - k));
        f.bed.advance(10 * kReloadTick);
    }
    // The reload of the tenth launch adds nothing and never ends.
    EXPECT_EQ(f.s.MissilesLeft, 0);
    EXPECT_EQ(f.s.LoadLevel, 0);
    EXPECT_EQ(f.g.ProgressBar1.position(), 0);
    EXPECT_TRUE(f.g.Timer2.enabled());
    EXPECT_TRUE(f.g.Timer1.enabled());
    EXPECT_EQ(f.s.MissilesAway, 1);
    const int top = f.g.Image4.top();
    f.bed.advance(30 * kReloadTick);
    EXPECT_EQ(f.s.LoadLevel, 0);
    EXPECT_EQ(f.g.Image4.top(), top - 2 * 30 * kReloadTick / 10);

    f.bed.type("f");
    EXPECT_EQ(f.g.Label2.text(), kMissileFault);
    EXPECT_EQ(f.g.Label1.text(), "0");
    EXPECT_EQ(f.s.MissilesLeft, 0);

    // Only a setup gives the weapon back.
    f.bed.type("i");
    f.bed.closeInfo();
    f.bed.type("f");
    EXPECT_EQ(f.g.Label1.text(), "9");
}

// An enemy hit on the enemy tick right after the launch, before any flight
// tick, stops Timer1; the reload, started with the launch, still ends.
TEST(MissilesHitBeforeTheirFirstFlightTick, StillReload)
{
    RulesBed f;
    f.tickEnemies(3);
    f.advanceToJustBeforeEnemyTick();
    // The enemy comes down onto the pair still under the wings.
    RulesBed::put(f.g.Image3, 480, 599);
    ASSERT_NE(f.nextDraws().volley, 0);
    const Micros launch = f.bed.now();
    f.bed.type("f");
    f.tickEnemy();
    ASSERT_LT(f.bed.now(), launch + 10'000) << "no flight tick before the hit";

    EXPECT_EQ(f.s.Hits, 1);
    EXPECT_FALSE(f.g.Timer1.enabled());
    EXPECT_TRUE(f.g.Timer2.enabled());
    EXPECT_EQ(f.s.MissilesAway, 0);
    EXPECT_EQ(f.g.Image4.left(), -400);
    EXPECT_EQ(f.g.Image5.left(), -400);

    f.stopEnemy();
    f.advanceTo(launch + Micros{10 * kReloadTick - 1} * 1000);
    EXPECT_EQ(f.s.LoadLevel, 90);
    EXPECT_EQ(f.g.Image4.top(), 616) << "the pair never flew";
    f.bed.advance(1);
    EXPECT_EQ(f.s.LoadLevel, 100);
    EXPECT_EQ(f.g.Label5.text(), kMissileLoaded);
    EXPECT_FALSE(f.g.Timer2.enabled());
    EXPECT_EQ(at(f.g.Image4), at(528, 616));
    EXPECT_EQ(at(f.g.Image5), at(488, 616));
    f.bed.type("f");
    EXPECT_EQ(f.g.Label1.text(), "8");
}

// A setup while the reload runs puts LoadLevel at 100 with Timer2 still on;
// the next reload tick completes the reload instead of passing 100 for good.
TEST_F(Missiles, ASetupDuringTheReloadLetsTheNextReloadTickComplete)
{
    const Micros launch = f.bed.now();
    f.bed.type("f");
    f.advanceTo(launch + 3 * kReloadTick * 1000);
    ASSERT_EQ(f.s.LoadLevel, 30);
    const int flying = f.g.Image4.top();
    f.bed.type("i");
    f.bed.closeInfo();
    EXPECT_EQ(f.s.LoadLevel, 100);
    EXPECT_EQ(f.g.ProgressBar1.position(), 100);
    EXPECT_TRUE(f.g.Timer1.enabled());
    EXPECT_TRUE(f.g.Timer2.enabled());
    EXPECT_EQ(f.g.Image4.top(), flying);

    f.advanceTo(launch + Micros{4 * kReloadTick - 1} * 1000);
    EXPECT_LT(f.g.Image4.top(), flying) << "the pair flies on";
    f.bed.advance(1);
    expectReloaded();

    f.bed.type("f");
    EXPECT_EQ(f.s.LoadLevel, 0);
    EXPECT_EQ(f.g.Label1.text(), "9");
}

// An f after such a setup and before the next reload tick launches from where
// the pair is; Timer2's period goes on, and its tenth tick after the launch
// completes the reload.
TEST_F(Missiles, ALaunchRightAfterASetupDuringTheReloadCompletesOnTheTenthTick)
{
    const Micros launch = f.bed.now();
    f.bed.type("f");
    f.advanceTo(launch + 3 * kReloadTick * 1000 + 200'000);
    f.bed.type("i");
    f.bed.closeInfo();
    f.bed.type("f");
    EXPECT_EQ(f.s.LoadLevel, 0);
    EXPECT_EQ(f.g.Label1.text(), "9");

    const Micros tenth = launch + Micros{13 * kReloadTick} * 1000;
    f.advanceTo(tenth - 1000);
    EXPECT_EQ(f.s.LoadLevel, 90);
    EXPECT_TRUE(f.g.Timer1.enabled());
    f.advanceTo(tenth);
    expectReloaded();
}

// After the tenth launch the last pair flies for ever. Far above the window
// its flight ticks wake nothing: they are delivered with the reload ticks, and
// the pair is exactly where ticks on time would have put it.
TEST_F(Missiles, TheLastPairFliesOnUnseenWithoutWakingTheProgram)
{
    f.s.MissilesLeft = 1;
    f.bed.type("f");
    f.bed.advance(4000);
    const int top = f.g.Image4.top();
    EXPECT_EQ(top, 616 - 2 * 400);
    ASSERT_LT(top, -f.g.Image3.height());

    const long wakeUps = f.bed.wakeUps();
    f.bed.advance(60'000);
    EXPECT_EQ(f.g.Image4.top(), top - 2 * 6000);
    EXPECT_EQ(f.g.Image5.top(), top - 2 * 6000);
    EXPECT_TRUE(f.g.Timer1.enabled());
    EXPECT_LE(f.bed.wakeUps() - wakeUps, 60'000 / kReloadTick + 1) << "only the reload ticks wake the program";
}

// The pair climbs for as long as an int can hold its Top, and stays there.
TEST_F(Missiles, TheClimbStopsWhereTheTopCanGoNoHigher)
{
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        int from;
        std::vector<int> after;
    } rows[] = {
        {kLeast + 5, {kLeast + 3, kLeast + 1, kLeast + 1}},
        {kLeast + 4, {kLeast + 2, kLeast, kLeast}},
        {kLeast + 1, {kLeast + 1}},
    };
    f.bed.type("f");
    f.bed.advance(10);
    for (const auto& row : rows) {
        f.g.Image4.setTop(row.from);
        f.g.Image5.setTop(row.from);
        std::vector<int> seen;
        for (std::size_t k = 0; k < row.after.size(); ++k) {
            f.bed.advance(10);
            EXPECT_EQ(f.g.Image5.top(), f.g.Image4.top());
            seen.push_back(f.g.Image4.top());
        }
        EXPECT_EQ(seen, row.after) << row.from;
    }
}

} // namespace
} // namespace zardavi::rules
