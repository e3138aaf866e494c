// The two five-frame explosions: which frame stands where after each tick,
// and what a second hit or a game's end does to a running one.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zardavi::rules {
namespace {

constexpr Micros kFrameTick = 100'000;

struct Blast {
    std::array<Picture*, 5> frames;
    int* counter;
    Timer* timer;
};

Blast enemyBlast(RulesBed& f)
{
    return {{&f.g.Image10, &f.g.Image9, &f.g.Image8, &f.g.Image7, &f.g.Image6}, &f.s.EnemyBlastFrame, &f.g.Timer4};
}

Blast playerBlast(RulesBed& f)
{
    return {{&f.g.Image17, &f.g.Image16, &f.g.Image15, &f.g.Image14, &f.g.Image13}, &f.s.PlayerBlastFrame,
            &f.g.Timer5};
}

// The enemy hit by a missile at (300, 200) on the first enemy tick.
void hitTheEnemy(RulesBed& f)
{
    RulesBed::put(f.g.Image3, 300, 199);
    RulesBed::put(f.g.Image5, 310, 210);
    f.tickEnemy();
    ASSERT_EQ(f.s.Hits, 1);
}

// The player, at (400, 600), losing a life on the first enemy tick.
void hitThePlayer(RulesBed& f)
{
    RulesBed::put(f.g.Image2, 400, 600);
    f.missilesUnderTheWings();
    f.s.PlayerHit = 1;
    f.s.EnemyFiring = 1;
    f.tickEnemy();
    ASSERT_EQ(f.s.Lives, 2);
}

// Only `shown` (a frame number, 0 for none) stands at `place`; the others
// are parked at Left -100.
void expectFrame(const Blast& b, int shown, const std::string& place)
{
    for (int k = 1; k <= 5; ++k) {
        const Picture& frame = *b.frames[static_cast<std::size_t>(k - 1)];
        if (k == shown)
            EXPECT_EQ(at(frame), place) << frame.name();
        else
            EXPECT_EQ(frame.left(), -100) << frame.name();
    }
}

class ExplosionFrames : public testing::TestWithParam<bool> {};

TEST_P(ExplosionFrames, MoveFrameByFrameAndEndAfterTheSixthTick)
{
    const bool enemy = GetParam();
    RulesBed f;
    ASSERT_NO_FATAL_FAILURE(enemy ? hitTheEnemy(f) : hitThePlayer(f));
    const Blast b = enemy ? enemyBlast(f) : playerBlast(f);
    const std::string place = enemy ? at(300, 200) : at(400, 600);
    f.stopEnemy();
    const Micros start = f.bed.now();

    expectFrame(b, 1, place);
    EXPECT_TRUE(b.timer->enabled());
    // Frame 1 stands for two periods, the others for one each.
    const int shownAfter[] = {1, 2, 3, 4, 5, 0};
    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        f.advanceTo(start + tick * kFrameTick - 1000);
        EXPECT_EQ(*b.counter, tick - 1);
        f.bed.advance(1);
        EXPECT_EQ(*b.counter, tick % 6);
        expectFrame(b, shownAfter[tick - 1], place);
        EXPECT_EQ(b.timer->enabled(), tick < 6);
    }
    f.bed.advance(1000);
    expectFrame(b, 0, place);
}

INSTANTIATE_TEST_SUITE_P(Sets, ExplosionFrames, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Enemy" : "Player"); });

// A second enemy hit restarts the count with frame 1 at the new place; the
// frame showing stays at the old place until the sequence reaches it again,
// and Timer4's period runs on.
TEST(EnemyExplosion, ASecondHitRestartsTheSequenceAtTheNewPlace)
{
    RulesBed f;
    ASSERT_NO_FATAL_FAILURE(hitTheEnemy(f));
    const Micros start = f.bed.now();
    f.advanceTo(start + 3 * kFrameTick);
    const Blast b = enemyBlast(f);
    expectFrame(b, 3, at(300, 200));

    RulesBed::put(f.g.Image3, 600, 299);
    RulesBed::put(f.g.Image4, 610, 310);
    f.tickEnemy();
    ASSERT_EQ(f.s.Hits, 2);
    f.stopEnemy();
    EXPECT_EQ(f.s.EnemyBlastFrame, 0);
    EXPECT_EQ(at(f.g.Image10), at(600, 300));
    EXPECT_EQ(at(f.g.Image8), at(300, 200));

    f.advanceTo(start + 4 * kFrameTick - 1000);
    EXPECT_EQ(f.s.EnemyBlastFrame, 0);
    f.bed.advance(1);
    EXPECT_EQ(f.s.EnemyBlastFrame, 1) << "the period was not restarted";
    EXPECT_EQ(at(f.g.Image8), at(300, 200));
    f.advanceTo(start + 5 * kFrameTick);
    EXPECT_EQ(at(f.g.Image9), at(600, 300));
    EXPECT_EQ(f.g.Image10.left(), -100);
    EXPECT_EQ(at(f.g.Image8), at(300, 200));
    f.advanceTo(start + 6 * kFrameTick);
    expectFrame(b, 3, at(600, 300));
    f.advanceTo(start + 9 * kFrameTick);
    expectFrame(b, 0, "");
    EXPECT_FALSE(f.g.Timer4.enabled());
}

// A second player hit moves frame 1 to the new place but the count goes on:
// the running sequence ends at the old place and frame 1 stays at the new.
TEST(PlayerExplosion, ASecondHitMovesFrameOneAndTheCountGoesOn)
{
    RulesBed f;
    ASSERT_NO_FATAL_FAILURE(hitThePlayer(f));
    const Micros start = f.bed.now();
    f.advanceTo(start + 2 * kFrameTick);
    const Blast b = playerBlast(f);
    expectFrame(b, 2, at(400, 600));

    f.bed.type("dddd");
    f.s.PlayerHit = 1;
    ASSERT_EQ(f.s.EnemyFiring, 1);
    f.tickEnemy();
    ASSERT_EQ(f.s.Lives, 1);
    f.stopEnemy();
    EXPECT_EQ(at(f.g.Image17), at(420, 600));
    EXPECT_EQ(f.s.PlayerBlastFrame, 2);
    EXPECT_EQ(at(f.g.Image16), at(400, 600));

    for (int tick = 3; tick <= 5; ++tick) {
        f.advanceTo(start + tick * kFrameTick);
        EXPECT_EQ(at(*b.frames[static_cast<std::size_t>(tick - 1)]), at(400, 600)) << "tick " << tick;
        EXPECT_EQ(at(f.g.Image17), at(420, 600)) << "tick " << tick;
    }
    f.advanceTo(start + 6 * kFrameTick);
    EXPECT_FALSE(f.g.Timer5.enabled());
    EXPECT_EQ(f.s.PlayerBlastFrame, 0);
    EXPECT_EQ(at(f.g.Image17), at(420, 600)) << "frame 1 stays until another explosion or a setup";
    for (const Picture* frame : {&f.g.Image16, &f.g.Image15, &f.g.Image14, &f.g.Image13})
        EXPECT_EQ(frame->left(), -100) << frame->name();
}

// The player's explosion started on the tick that ends the game, lost or won,
// plays to its end over the stopped game.
class PlayerExplosionAtTheEnd : public testing::TestWithParam<bool> {};

TEST_P(PlayerExplosionAtTheEnd, PlaysOn)
{
    const bool won = GetParam();
    RulesBed f;
    RulesBed::put(f.g.Image3, 900, 99);
    f.s.Lives = won ? 3 : 1;
    f.s.Hits = won ? 10 : 0;
    f.s.PlayerHit = 1;
    f.s.EnemyFiring = 1;
    f.tickEnemy();
    ASSERT_FALSE(f.g.Timer3.enabled());
    ASSERT_EQ(f.g.Label5.text(), won ? kYouWon : kGameOver);
    const Micros start = f.bed.now();
    const Blast b = playerBlast(f);
    const std::string place = at(480, 592);

    EXPECT_TRUE(f.g.Timer5.enabled());
    f.advanceTo(start + 3 * kFrameTick);
    expectFrame(b, 3, place);
    f.advanceTo(start + 6 * kFrameTick);
    expectFrame(b, 0, place);
    EXPECT_FALSE(f.g.Timer5.enabled());
    EXPECT_EQ(f.s.PlayerBlastFrame, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayerExplosionAtTheEnd, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Won" : "Lost"); });

// A defeat stops Timer4 and freezes the enemy's explosion on its frame.
TEST(EnemyExplosion, FreezesOnItsFrameWhenTheGameIsLost)
{
    RulesBed f;
    ASSERT_NO_FATAL_FAILURE(hitTheEnemy(f));
    const Micros start = f.bed.now();
    f.advanceTo(start + 2 * kFrameTick);
    RulesBed::put(f.g.Image3, 900, 494);
    f.s.EnemyFiring = 1;
    f.tickEnemy();
    ASSERT_EQ(f.g.Label8.text(), kCityTaken);

    f.bed.advance(5000);
    EXPECT_FALSE(f.g.Timer4.enabled());
    EXPECT_EQ(f.s.EnemyBlastFrame, 2);
    expectFrame(enemyBlast(f), 2, at(300, 200));
}

} // namespace
} // namespace zardavi::rules
