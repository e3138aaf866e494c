// The game's speed on the replay bed: a slowed game is the game at full speed
// with every time stretched, step for step and cue for cue, and its clock
// wakes a driver exactly where the game's wake-ups fall.
#include "tests/bed/shell/Twins.h"

#include <gtest/gtest.h>

#include <string>

namespace zardavi::pause {
namespace {

using namespace rules;

struct Slowed {
    int percent;
    // Virtual milliseconds a bed at that speed takes for 30 of the game's.
    int stepMs;
};

class GameSpeed : public testing::TestWithParam<Slowed> {};

TEST_P(GameSpeed, IsTheGameAtFullSpeedWithEveryTimeStretched)
{
    constexpr int kGameStep = 30;
    const Slowed slowed = GetParam();
    Settings settings;
    settings.speed = slowed.percent;
    ReplayBed full(77), slow(BedChoices{.counterStart = 77, .settings = settings});
    for (int t = 0; t < kTenMinutes && full.game().Timer3.enabled(); t += kGameStep) {
        const std::string keys = marksman(full.game());
        full.type(keys);
        slow.type(keys);
        full.advance(kGameStep);
        slow.advance(slowed.stepMs);
        const std::string when = "after " + std::to_string(t + kGameStep) + " ms";
        ASSERT_EQ(withoutTime(full.dump()), withoutTime(slow.dump())) << when;
        ASSERT_EQ(dumpTime(slow.dump()) * slowed.percent, dumpTime(full.dump()) * 100) << when;
    }
    EXPECT_FALSE(full.game().Timer3.enabled()) << "the game was not played to its end";
    ASSERT_EQ(full.cues().size(), slow.cues().size());
    for (std::size_t i = 0; i < full.cues().size(); ++i) {
        EXPECT_EQ(full.cues()[i].cue, slow.cues()[i].cue) << i;
        // Heard at the wake-up that brought it, which lies on the slowed
        // clock's microsecond grid.
        EXPECT_NEAR(slow.cues()[i].at * slowed.percent / 100.0, full.cues()[i].at, 1.0) << i;
    }
    ASSERT_EQ(slow.records().size(), 1u);
    // The record keeps the game's own time: the slowed game replays as the
    // game it was.
    EXPECT_EQ(full.records()[0].record, slow.records()[0].record);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeed, testing::Values(Slowed{100, 30}, Slowed{75, 40}, Slowed{50, 60}),
                         [](const auto& info) { return std::to_string(info.param.percent); });

// Half speed wakes the bed as often as full speed: no wake-up of its own.
TEST(GameSpeed, AtHalfSpeedWakesAsOftenOverTwiceTheTime)
{
    Settings settings;
    settings.speed = 50;
    ReplayBed full(3), slow(BedChoices{.counterStart = 3, .settings = settings});
    full.advance(5000);
    slow.advance(10000);
    EXPECT_EQ(withoutTime(full.dump()), withoutTime(slow.dump()));
    EXPECT_EQ(full.wakeUps(), slow.wakeUps());
}

class FixedClock final : public Clock {
public:
    Micros now() const override { return now_; }
    Micros now_ = 1'000'003;
};

struct ClockCase {
    int percent;
    Micros elapsed;
};

class ScaledClockTest : public testing::TestWithParam<ClockCase> {};

// Whatever the pace, a driver woken at baseTimeOf(t) finds the game's clock
// at t, not a microsecond before; and a microsecond earlier, before t.
TEST_P(ScaledClockTest, WakesADriverNeitherEarlyNorLate)
{
    FixedClock base;
    ScaledClock clock(base, 100);
    base.now_ += 777;
    clock.setPercent(GetParam().percent);
    const Micros before = clock.now();
    for (Micros at = before + 1; at < before + GetParam().elapsed; at += 997) {
        base.now_ = clock.baseTimeOf(at);
        EXPECT_GE(clock.now(), at);
        base.now_ -= 1;
        EXPECT_LT(clock.now(), at);
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, ScaledClockTest,
                         testing::Values(ClockCase{100, 100'000}, ClockCase{75, 100'000}, ClockCase{50, 100'000}),
                         [](const auto& info) { return std::to_string(info.param.percent); });

TEST(ScaledClockTest, ANewPaceKeepsTheTimeReadSoFar)
{
    FixedClock base;
    ScaledClock clock(base, 50);
    EXPECT_EQ(clock.now(), base.now_);
    base.now_ += 10'000;
    EXPECT_EQ(clock.now(), base.now_ - 5'000);
    clock.setPercent(100);
    const Micros then = clock.now();
    base.now_ += 10'000;
    EXPECT_EQ(clock.now(), then + 10'000);
}

} // namespace
} // namespace zardavi::pause
