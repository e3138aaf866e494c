// Whole games from the first setup to an ending, flown by scripted pilots.
#include "tests/bed/rules/Pilot.h"
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <vector>

namespace zardavi::rules {
namespace {

// What a pilot saw change during a game.
struct Log {
    // Begins with the 3 lives a game opens with, so back() has a value to compare on the first
    // look and the 3 is not logged twice.
    std::vector<int> lives{3};
    int hits = 0;
    int hitsWithThePairParked = 0;
};

// Wraps a pilot so that each look updates the log before the pilot picks its keys. The pilot is
// copied into the closure, but the log is held by reference and must outlive the flight.
Pilot watched(const Pilot& pilot, Log& log)
{
    return [&log, pilot](const TForm1& g) {
        if (g.state.Lives != log.lives.back())
            log.lives.push_back(g.state.Lives);
        if (g.state.Hits != log.hits) {
            log.hits = g.state.Hits;
            if (g.Image4.left() == -400 && g.Image5.left() == -400)
                ++log.hitsWithThePairParked;
        }
        return pilot(g);
    };
}

TEST(WholeGame, TenMissileHitsWinIt)
{
    ReplayBed bed(0);
    Log log;
    flyGame(bed, watched(marksman, log), kTenMinutes);
    const TForm1& g = bed.game();

    EXPECT_EQ(g.state.Hits, 10);
    // The log counts one for each look that finds Hits changed, so two hits between looks would
    // count once and leave this below 10.
    EXPECT_EQ(log.hitsWithThePairParked, 10) << "every hit was a missile's";
    EXPECT_EQ(g.state.MissilesLeft, 0);
    EXPECT_GE(g.state.Lives, 1);
    EXPECT_EQ(g.Label5.text(), kYouWon);
    EXPECT_EQ(g.Label8.text(), kCitySaved);
    EXPECT_EQ(g.Label12.text(), kQuitHint);
    EXPECT_FALSE(g.Timer3.enabled());
    EXPECT_FALSE(g.Image1.visible());
    EXPECT_FALSE(g.Image2.visible());
}

TEST(WholeGame, ThreeLostLivesEndIt)
{
    ReplayBed bed(0);
    Log log;
    flyGame(bed, watched(sittingDuck, log), kTenMinutes);
    const TForm1& g = bed.game();

    // The tick that takes the last life ends the game before the pilot looks.
    log.lives.push_back(g.state.Lives);
    // The looks log 3, 2 and 1, and the push above adds the 0. Had a look seen the 0 as well, the
    // list would end in two zeros and fail here.
    EXPECT_EQ(log.lives, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(g.Label7.text(), "0");
    EXPECT_EQ(g.Label5.text(), kGameOver);
    EXPECT_EQ(g.Label8.text(), kPlaneDestroyed);
    EXPECT_FALSE(g.Timer3.enabled());
    EXPECT_FALSE(g.Image2.visible());
    EXPECT_TRUE(g.Image1.visible());
    EXPECT_EQ(g.state.MissilesLeft, 10);
}

TEST(WholeGame, AnEnemyFiringOverTheCityTakesIt)
{
    ReplayBed bed(0);
    Log log;
    flyGame(bed, watched(bystander, log), kTenMinutes);
    const TForm1& g = bed.game();

    EXPECT_EQ(g.Label5.text(), kGameOver);
    EXPECT_EQ(g.Label8.text(), kCityTaken);
    EXPECT_GE(g.Image3.top(), 491);
    EXPECT_LE(g.Image3.top(), 499);
    EXPECT_EQ(g.state.EnemyFiring, 1);
    EXPECT_EQ(g.state.Lives, 3);
    EXPECT_EQ(g.state.Hits, 0);
    EXPECT_TRUE(g.Image2.visible());
    EXPECT_FALSE(g.Image3.visible());
    EXPECT_FALSE(g.Timer3.enabled());
}

} // namespace
} // namespace zardavi::rules
