// The three endings of a game: what each one shows, stops and hides, that the
// tick runs on to its end after it, and that the game stays over.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace zardavi::rules {
namespace {

struct EndingCase {
    const char* name;
    std::function<void(RulesBed&)> arrange; // the state before the ending tick
    const char* label5;
    Colour label5Colour;
    const char* label8;
    Colour label8Colour;
    const char* label12;
    Colour label12Colour;
    bool playerExplosion;
    std::set<std::string> hidden;
};

const std::set<std::string> kVictoryHides = {
    "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6", "Image7", "Image8", "Image9",
    "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Label1",
    "Label2",  "Label3",  "Label4",  "Label6",  "Label7",  "Label9", "ProgressBar1"};

const EndingCase kEndings[] = {
    {"ShotDown",
     [](RulesBed& f) {
         f.s.Lives = 1;
         f.s.PlayerHit = 1;
         f.s.EnemyFiring = 1;
     },
     kGameOver, kRed, kPlaneDestroyed, kWindowText, "", kWindowText, true,
     {"Image2", "Image3", "Image4", "Image5", "Image11", "Image12"}},
    {"CityTaken",
     [](RulesBed& f) {
         f.g.Image3.setTop(494);
         f.s.EnemyFiring = 1;
     },
     kGameOver, kRed, kCityTaken, kWindowText, "", kWindowText, false,
     {"Image3", "Image4", "Image5", "Image11", "Image12"}},
    {"Victory", [](RulesBed& f) { f.s.Hits = 10; }, kYouWon, kGreen, kCitySaved, kBlue, kQuitHint, kWhite, false,
     kVictoryHides},
};

class Ending : public testing::TestWithParam<EndingCase> {};

TEST_P(Ending, ShowsItsTextsStopsTheGameAndHides)
{
    const EndingCase& c = GetParam();
    RulesBed f;
    RulesBed::put(f.g.Image3, 900, 99);
    // Running timers, to see the ending stop them.
    f.g.Timer1.setEnabled(true);
    f.g.Timer2.setEnabled(true);
    f.g.Timer4.setEnabled(true);
    c.arrange(f);

    f.tickEnemy();

    EXPECT_EQ(f.g.Label5.text(), c.label5);
    EXPECT_EQ(f.g.Label5.fontSize(), 40);
    EXPECT_EQ(f.g.Label5.fontColour(), c.label5Colour);
    EXPECT_EQ(f.g.Label8.text(), c.label8);
    EXPECT_EQ(f.g.Label8.fontSize(), 30);
    EXPECT_EQ(f.g.Label8.fontColour(), c.label8Colour);
    EXPECT_EQ(f.g.Label12.text(), c.label12);
    EXPECT_EQ(f.g.Label12.fontColour(), c.label12Colour);
    for (const Timer* t : {&f.g.Timer1, &f.g.Timer2, &f.g.Timer3, &f.g.Timer4})
        EXPECT_FALSE(t->enabled());
    EXPECT_EQ(f.g.Timer5.enabled(), c.playerExplosion);
    for (const Component* component : f.g.components())
        EXPECT_EQ(component->visible(), c.hidden.count(component->name()) == 0) << component->name();

    // The game stays over: nothing but the player's explosion moves.
    const int enemyTop = f.g.Image3.top();
    f.bed.advance(60'000);
    EXPECT_FALSE(f.g.Timer3.enabled());
    EXPECT_EQ(f.g.Image3.top(), enemyTop);
    EXPECT_EQ(f.g.Label8.text(), c.label8);

    // The keys still act, on a hidden plane too, and f launches while the
    // level is 100: the launch removes the ending's text and its reload
    // puts back the loaded message.
    const int planeLeft = f.g.Image2.left();
    f.bed.type("d");
    EXPECT_EQ(f.g.Image2.left(), planeLeft + 5);
    f.bed.type("f");
    EXPECT_EQ(f.g.Label5.text(), "");
    EXPECT_EQ(f.g.Label1.text(), "9");
    EXPECT_TRUE(f.g.Timer1.enabled());
    EXPECT_TRUE(f.g.Timer2.enabled());
    f.bed.advance(11'000);
    EXPECT_EQ(f.g.Label5.text(), kMissileLoaded);
    EXPECT_EQ(f.g.Label5.fontSize(), 30);
    EXPECT_EQ(f.g.Label5.fontColour(), kRed);

    // A setup resets the values but restarts nothing and shows nothing.
    f.bed.type("i");
    f.bed.closeInfo();
    EXPECT_EQ(f.g.Label1.text(), "10");
    EXPECT_EQ(f.g.Label7.text(), "3");
    EXPECT_EQ(f.g.ProgressBar1.position(), 100);
    f.bed.advance(10'000);
    EXPECT_FALSE(f.g.Timer3.enabled());
    EXPECT_EQ(f.g.Image3.top(), -72);
    for (const Component* component : f.g.components())
        EXPECT_EQ(component->visible(), c.hidden.count(component->name()) == 0) << component->name();

    f.bed.type("q");
    EXPECT_TRUE(f.bed.closed());
}

INSTANTIATE_TEST_SUITE_P(Endings, Ending, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// An ending in the middle of a reload stops it: the level stays where it was
// and f shows the fault until a setup.
TEST(EndedDuringAReload, LeavesTheLevelAndOnlyTheFaultMessage)
{
    RulesBed f;
    f.bed.type("f");
    f.advanceTo(1'150'000);
    ASSERT_EQ(f.s.LoadLevel, 10);
    f.s.Lives = 1;
    f.s.PlayerHit = 1;
    f.s.EnemyFiring = 1;
    f.tickEnemy();
    ASSERT_EQ(f.g.Label5.text(), kGameOver);

    f.bed.advance(20'000);
    f.bed.type("f");
    EXPECT_EQ(f.s.LoadLevel, 10);
    EXPECT_EQ(f.g.Label2.text(), kMissileFault);
    EXPECT_EQ(f.g.Label5.text(), kGameOver);
    EXPECT_EQ(f.s.MissilesLeft, 9);
}

// A tick runs to its end after a defeat: a victory later in it replaces the
// defeat's texts and hides the scene.
class VictoryAfterADefeat : public testing::TestWithParam<const char*> {};

TEST_P(VictoryAfterADefeat, ReplacesItsTexts)
{
    RulesBed f;
    f.s.Hits = 10;
    f.s.EnemyFiring = 1;
    if (std::string(GetParam()) == "ShotDown") {
        RulesBed::put(f.g.Image3, 900, 99);
        f.s.Lives = 1;
        f.s.PlayerHit = 1;
    } else {
        RulesBed::put(f.g.Image3, 900, 494);
    }

    f.tickEnemy();

    EXPECT_EQ(f.g.Label5.text(), kYouWon);
    EXPECT_EQ(f.g.Label5.fontColour(), kGreen);
    EXPECT_EQ(f.g.Label8.text(), kCitySaved);
    EXPECT_EQ(f.g.Label8.fontColour(), kBlue);
    EXPECT_EQ(f.g.Label12.text(), kQuitHint);
    EXPECT_FALSE(f.g.Image1.visible());
    EXPECT_FALSE(f.g.ProgressBar1.visible());
    EXPECT_TRUE(f.g.Label5.visible());
}

INSTANTIATE_TEST_SUITE_P(Defeats, VictoryAfterADefeat, testing::Values("ShotDown", "CityTaken"));

// The last life and the city lost on one tick: the city's text comes last.
TEST(BothDefeatsOnOneTick, EndWithTheCityText)
{
    RulesBed f;
    RulesBed::put(f.g.Image3, 900, 494);
    f.s.Lives = 1;
    f.s.PlayerHit = 1;
    f.s.EnemyFiring = 1;

    f.tickEnemy();

    EXPECT_EQ(f.g.Label5.text(), kGameOver);
    EXPECT_EQ(f.g.Label8.text(), kCityTaken);
    EXPECT_EQ(f.g.Label7.text(), "0");
    EXPECT_FALSE(f.g.Image2.visible()) << "the plane was shot down too";
    EXPECT_TRUE(f.g.Timer5.enabled());
}

// A tenth hit on the very tick the game is lost: the hit is counted and its
// explosion starts after Timer4 was stopped, but Timer3 is off, so no victory
// ever follows.
TEST(TenthHitOnTheLosingTick, CountsButWinsNothing)
{
    RulesBed f;
    f.s.Hits = 9;
    f.s.Lives = 1;
    f.s.PlayerHit = 1;
    f.s.EnemyFiring = 1;
    RulesBed::put(f.g.Image3, 300, 199);
    RulesBed::put(f.g.Image5, 310, 210);

    f.tickEnemy();

    EXPECT_EQ(f.g.Label5.text(), kGameOver);
    EXPECT_EQ(f.s.Hits, 10);
    EXPECT_EQ(f.g.Label4.text(), "10");
    EXPECT_TRUE(f.g.Timer4.enabled());
    EXPECT_EQ(at(f.g.Image10), at(300, 200));
    EXPECT_EQ(f.g.Image5.left(), -400) << "a hidden missile still hits and is parked";

    f.bed.advance(30'000);
    EXPECT_EQ(f.g.Label5.text(), kGameOver);
    EXPECT_EQ(f.g.Label8.text(), kPlaneDestroyed);
    EXPECT_TRUE(f.g.Image1.visible());
    EXPECT_FALSE(f.g.Timer4.enabled()) << "the explosion played to its end";
}

// A tick runs to its end after a victory too: a ram on the winning tick is
// still counted and its explosion started, behind the hidden scene.
TEST(HitOnTheWinningTick, IsStillCounted)
{
    RulesBed f;
    f.s.Hits = 10;
    RulesBed::put(f.g.Image2, 400, 600);
    RulesBed::put(f.g.Image3, 380, 579);

    f.tickEnemy();

    EXPECT_EQ(f.g.Label5.text(), kYouWon);
    EXPECT_EQ(f.s.Hits, 11);
    EXPECT_EQ(f.g.Label4.text(), "11");
    EXPECT_FALSE(f.g.Label4.visible());
    EXPECT_TRUE(f.g.Timer4.enabled());
    EXPECT_FALSE(f.g.Timer3.enabled());
}

} // namespace
} // namespace zardavi::rules
