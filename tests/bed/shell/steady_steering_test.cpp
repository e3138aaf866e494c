// Steady steering on the replay bed: a held key steps at once and then on the
// beat, two held keys fly a diagonal, a release stops at once, and nothing
// is left to wake for once every key is up.
#include "settings/SteadySteering.h"
#include "tests/bed/ReplayBed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zardavi {
namespace {

class SteadySteeringTest : public testing::Test {
protected:
    ReplayBed bed{9};
    SteadySteering steering{[this](char32_t c) { bed.session().typed(std::u32string_view(&c, 1)); }};
    int steps = 0;

    void SetUp() override { bed.advance(1000); }

    // As a driver would: the bed's timers and the beat, each woken when due.
    void advance(Micros ms)
    {
        const Micros target = bed.now() + ms * 1000;
        while (bed.now() < target) {
            const Micros next = std::min(target, steering.nextDue().value_or(target));
            bed.advance(static_cast<int>((std::max(next, bed.now() + 1000) - bed.now() + 999) / 1000));
            steering.tick(bed.now());
        }
    }
    int left() const { return bed.game().Image2.left(); }
    int top() const { return bed.game().Image2.top(); }
};

TEST_F(SteadySteeringTest, AHeldKeyStepsAtOnceThenOnTheBeatWithNoDelay)
{
    const int x = left();
    steering.press(U'a', bed.now());
    EXPECT_EQ(left(), x - 5) << "the first step comes with the press";
    advance(SteadySteering::kBeat / 1000 - 1);
    EXPECT_EQ(left(), x - 5);
    advance(1);
    EXPECT_EQ(left(), x - 10) << "the second a beat later, with no repeat delay";
    // The desktop's repeats of a held key are no steps of their own.
    steering.press(U'a', bed.now());
    advance(10 * SteadySteering::kBeat / 1000);
    EXPECT_EQ(left(), x - 60);
}

TEST_F(SteadySteeringTest, TwoHeldKeysFlyADiagonalAndEachReleaseStopsItsOwn)
{
    const int x = left(), y = top();
    steering.press(U'a', bed.now());
    advance(15);
    steering.press(U'w', bed.now());
    EXPECT_EQ(top(), y - 5) << "the second key steps at once too";
    advance(4 * SteadySteering::kBeat / 1000);
    EXPECT_EQ(x - left(), 25);
    EXPECT_EQ(y - top(), 25);
    steering.release(U'a');
    advance(2 * SteadySteering::kBeat / 1000);
    EXPECT_EQ(x - left(), 25) << "a release stops at once";
    EXPECT_EQ(y - top(), 35);
    steering.release(U'w');
    EXPECT_FALSE(steering.nextDue()) << "nothing to wake for with no key held";
    advance(1000);
    EXPECT_EQ(y - top(), 35);
}

TEST_F(SteadySteeringTest, LosingTheKeyboardLetsEveryKeyGoAndOtherKeysAreNone)
{
    steering.press(U'd', bed.now());
    steering.press(U's', bed.now());
    steering.press(U'f', bed.now());
    EXPECT_FALSE(steering.held(U'f'));
    steering.releaseAll();
    EXPECT_FALSE(steering.nextDue());
}

// Late by more than a beat (a busy machine), one step each and the beat goes
// on from then: never a burst to catch up.
TEST_F(SteadySteeringTest, ALateBeatStepsOnceAndGoesOnFromThen)
{
    const int x = left();
    steering.press(U'a', bed.now());
    bed.advance(300);
    steering.tick(bed.now());
    EXPECT_EQ(left(), x - 10);
    EXPECT_EQ(steering.nextDue(), bed.now() + SteadySteering::kBeat);
}

// Paused, the beat's steps are dropped as any typing is.
TEST_F(SteadySteeringTest, StepsWhilePausedAreDropped)
{
    bed.pressKey("P");
    const int x = left();
    steering.press(U'a', bed.now());
    advance(200);
    EXPECT_EQ(left(), x);
}

} // namespace
} // namespace zardavi
