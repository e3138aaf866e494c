// The information window on the replay bed: the game goes on behind it, and a
// return after a game's end resets the texts without restarting anything.
//
// Behind the window the game must be the very game it would have been without
// it: a bed that shows the window is compared, dump for dump, with a twin on
// the same counter that never does, through to the game's end.
#include "game/Messages.h"
#include "tests/bed/ReplayBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zardavi {
namespace {

constexpr int kTenMinutes = 600'000;
constexpr int kStep = 10;

// The dump but for the line that says whether the window is shown.
std::string gameOnly(std::string dump)
{
    const auto at = dump.find("\nForm3 ");
    if (at != std::string::npos)
        dump.erase(at, dump.find('\n', at + 1) - at);
    return dump;
}

// What is going on when the window comes up; done alike on both beds.
struct Behind {
    const char* name;
    std::function<void(ReplayBed&)> arrange;
};

void PrintTo(const Behind& behind, std::ostream* out)
{
    *out << behind.name;
}

class InfoOverARunningGame : public testing::TestWithParam<Behind> {};

TEST_P(InfoOverARunningGame, TheGameBehindItIsTheGameWithoutIt)
{
    ReplayBed shown(23), alone(23);
    for (ReplayBed* bed : {&shown, &alone}) {
        bed->advance(500);
        GetParam().arrange(*bed);
    }
    shown.type("i");
    ASSERT_TRUE(shown.infoShown());
    ASSERT_EQ(gameOnly(shown.dump()), gameOnly(alone.dump()));

    // Until the game has ended and its last explosion has played out.
    int t = 0;
    for (int settled = 0; t < kTenMinutes && settled < 2000; t += kStep) {
        shown.advance(kStep);
        alone.advance(kStep);
        ASSERT_EQ(gameOnly(shown.dump()), gameOnly(alone.dump())) << "after " << t + kStep << " ms behind the window";
        settled = alone.game().Timer3.enabled() ? 0 : settled + kStep;
    }
    EXPECT_FALSE(alone.game().Timer3.enabled()) << "the game did not end in " << t << " ms";
    EXPECT_NE(alone.game().Label8.text(), "");
    EXPECT_TRUE(shown.infoShown());
    EXPECT_TRUE(shown.failures().empty());
}

const Behind kBehind[] = {
    {"NothingButTheEnemy", [](ReplayBed&) {}},
    {"MissilesInFlightAndReloading",
     [](ReplayBed& bed) {
         bed.type("ddf");
         ASSERT_TRUE(bed.game().Timer1.enabled());
         ASSERT_TRUE(bed.game().Timer2.enabled());
     }},
    // The enemy's next tick finds the plane hit: the player's explosion, a
    // life lost and the volley still falling, all behind the window.
    {"ThePlaneAboutToBeHit",
     [](ReplayBed& bed) {
         bed.game().state.PlayerHit = 1;
         bed.game().state.EnemyFiring = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, InfoOverARunningGame, testing::ValuesIn(kBehind),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InfoOnTheBed, TheKeysGoToTheWindowAndItsButtonSetsTheGameUp)
{
    ReplayBed bed(7);
    TForm1& g = bed.game();
    bed.advance(500);
    bed.type("fi");
    ASSERT_TRUE(bed.infoShown());
    ASSERT_EQ(g.state.MissilesLeft, 9);

    bed.type("ddwwfiq");
    bed.advance(2000);
    EXPECT_EQ(g.Image2.left(), 480);
    EXPECT_EQ(g.Image2.top(), 592);
    EXPECT_EQ(g.state.MissilesLeft, 9);
    EXPECT_FALSE(bed.closed());
    EXPECT_TRUE(bed.infoShown());
    ASSERT_GT(g.Image3.top(), -72);
    ASSERT_LT(g.ProgressBar1.position(), 100);

    // The space presses the focused button: back to the game, set up afresh
    // in the middle of the reload.
    bed.type(" ");
    EXPECT_FALSE(bed.infoShown());
    EXPECT_EQ(g.Image3.top(), -72);
    EXPECT_EQ(g.state.MissilesLeft, 10);
    EXPECT_EQ(g.Label1.text(), "10");
    EXPECT_EQ(g.ProgressBar1.position(), 100);
    EXPECT_EQ(g.Label5.text(), kMissileLoaded);
    bed.type("d");
    EXPECT_EQ(g.Image2.left(), 485);
}

struct Ending {
    const char* name;
    std::function<void(TForm1&)> arrange;
    const char* label8;
    std::vector<const char*> hidden;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class InfoAfterAnEnding : public testing::TestWithParam<Ending> {};

TEST_P(InfoAfterAnEnding, ReturningResetsTheTextsButTheGameStaysOver)
{
    const Ending& ending = GetParam();
    ReplayBed bed(11);
    TForm1& g = bed.game();
    ending.arrange(g);
    bed.advance(100);
    ASSERT_FALSE(g.Timer3.enabled());
    ASSERT_EQ(g.Label8.text(), ending.label8);

    bed.type("i");
    bed.closeInfo();
    EXPECT_EQ(g.Label5.text(), kMissileLoaded);
    EXPECT_EQ(g.Label5.fontColour(), kRed);
    EXPECT_EQ(g.Label5.fontSize(), kStatusSize);
    EXPECT_EQ(g.Label1.text(), "10");
    EXPECT_EQ(g.Label7.text(), "3");
    EXPECT_EQ(g.Label8.text(), ending.label8);
    EXPECT_EQ(g.ProgressBar1.position(), 100);
    EXPECT_FALSE(g.Timer3.enabled());
    for (const char* name : ending.hidden)
        EXPECT_FALSE(g.find(name)->visible()) << name;

    // Nothing moves on: the enemy stays where the setup put it.
    bed.advance(3000);
    EXPECT_EQ(g.Image3.top(), -72);
}

const Ending kEndings[] = {
    {"Victory", [](TForm1& g) { g.state.Hits = 10; }, kCitySaved,
     {"Image1", "Image2", "Image3", "Label1", "Label4", "Label7", "ProgressBar1"}},
    {"ShotDown",
     [](TForm1& g) {
         g.state.Lives = 1;
         g.state.PlayerHit = 1;
         g.state.EnemyFiring = 1;
     },
     kPlaneDestroyed, {"Image2", "Image3", "Image4", "Image5"}},
    {"CityTaken",
     [](TForm1& g) {
         g.Image3.setTop(494);
         g.state.EnemyFiring = 1;
     },
     kCityTaken, {"Image3", "Image4", "Image5"}},
};

INSTANTIATE_TEST_SUITE_P(Endings, InfoAfterAnEnding, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zardavi
