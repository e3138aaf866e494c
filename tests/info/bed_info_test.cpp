// The information window on the replay bed: the game goes on behind it, and a
// return after a game's end resets the texts without restarting anything.
#include "game/Messages.h"
#include "tests/bed/ReplayBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace zardavi {
namespace {

TEST(InfoOnTheBed, TheGameRunsOnWhileTheWindowHasTheKeys)
{
    ReplayBed bed(7);
    TForm1& g = bed.game();
    bed.advance(500);
    bed.type("i");
    ASSERT_TRUE(bed.infoShown());
    const int top = g.Image3.top();

    bed.type("ddwwfiq");
    bed.advance(2000);
    EXPECT_GT(g.Image3.top(), top);
    EXPECT_EQ(g.Image2.left(), 480);
    EXPECT_EQ(g.Image2.top(), 592);
    EXPECT_EQ(g.state.MissilesLeft, 10);
    EXPECT_FALSE(bed.closed());
    EXPECT_TRUE(bed.infoShown());

    // The space presses the focused button: back to the game, set up afresh.
    bed.type(" ");
    EXPECT_FALSE(bed.infoShown());
    EXPECT_EQ(g.Image3.top(), -72);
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
