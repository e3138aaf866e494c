// What the rules give a player to hear: each cue on the step where the rules
// act, at that step's virtual time, and none where they do not.
#include "game/CueNames.h"
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zardavi {
// Lets a failed comparison name the cue.
void PrintTo(const HeardCue& heard, std::ostream* out)
{
    *out << heard.at / 1000 << " ms " << cueName(heard.cue);
}
} // namespace zardavi

namespace zardavi::rules {
namespace {

std::vector<Cue> cuesAfter(const RulesBed& f, std::size_t from)
{
    std::vector<Cue> cues;
    for (std::size_t k = from; k < f.bed.cues().size(); ++k)
        cues.push_back(f.bed.cues()[k].cue);
    return cues;
}

HeardCue heard(int ms, Cue cue)
{
    return {Micros{ms} * 1000, cue};
}

// Keeps the enemy, its bullets and the pair apart from everything, so that a
// case brings together only what it means to.
void apart(RulesBed& f)
{
    RulesBed::put(f.g.Image3, 900, 99);
    RulesBed::put(f.g.Image4, -400, 0);
    RulesBed::put(f.g.Image5, -400, 0);
}

struct TickCase {
    const char* name;
    std::function<void(RulesBed&)> arrange; // the state before one enemy tick
    std::vector<Cue> cues;                  // what that tick gives, in order
};

const TickCase kTicks[] = {
    {"QuietFlight", [](RulesBed&) {}, {}},
    {"VolleyGoesOn",
     [](RulesBed& f) {
         f.s.EnemyFiring = 1;
         f.s.FireTicks = 7;
     },
     {}},
    {"BulletTakesALife",
     [](RulesBed& f) {
         f.s.EnemyFiring = 1;
         RulesBed::put(f.g.Image11, f.g.Image2.left(), f.g.Image2.top() - 5);
     },
     {Cue::PlayerHit}},
    {"LastLifeTaken",
     [](RulesBed& f) {
         f.s.Lives = 1;
         f.s.PlayerHit = 1;
         f.s.EnemyFiring = 1;
     },
     {Cue::PlayerHit, Cue::CityFallen}},
    {"CityTaken",
     [](RulesBed& f) {
         RulesBed::put(f.g.Image3, 900, 494);
         f.s.EnemyFiring = 1;
     },
     {Cue::CityFallen}},
    // The city falls once, though both defeats end the game on this tick.
    {"BothDefeatsAtOnce",
     [](RulesBed& f) {
         RulesBed::put(f.g.Image3, 900, 494);
         f.s.Lives = 1;
         f.s.PlayerHit = 1;
         f.s.EnemyFiring = 1;
     },
     {Cue::PlayerHit, Cue::CityFallen}},
    {"TenthHitNoticed", [](RulesBed& f) { f.s.Hits = 10; }, {Cue::CitySaved}},
    {"MissileHitsTheEnemy", [](RulesBed& f) { RulesBed::put(f.g.Image5, 900, 100); }, {Cue::EnemyDestroyed}},
    // The ram's life is taken on a later volley tick, not this one.
    {"Ram", [](RulesBed& f) { RulesBed::put(f.g.Image3, f.g.Image2.left(), f.g.Image2.top() - 1); },
     {Cue::EnemyDestroyed}},
    // The game is over before the hit, but the tick runs to its end.
    {"HitOnTheLosingTick",
     [](RulesBed& f) {
         f.s.Lives = 1;
         f.s.PlayerHit = 1;
         f.s.EnemyFiring = 1;
         RulesBed::put(f.g.Image4, 900, 100);
     },
     {Cue::PlayerHit, Cue::CityFallen, Cue::EnemyDestroyed}},
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class OneEnemyTick : public testing::TestWithParam<TickCase> {};

TEST_P(OneEnemyTick, GivesTheCuesOfWhatItDoesAtItsTime)
{
    RulesBed f;
    ASSERT_NE(f.nextDraws().volley, 0);
    apart(f);
    GetParam().arrange(f);
    const Micros tickAt = f.nextEnemyTick();

    f.tickEnemy();

    EXPECT_EQ(cuesAfter(f, 0), GetParam().cues);
    for (const HeardCue& c : f.bed.cues())
        EXPECT_EQ(c.at, tickAt);
}

INSTANTIATE_TEST_SUITE_P(Cues, OneEnemyTick, testing::ValuesIn(kTicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The volley draw of 0 starts a volley, and only when none is in the air.
class VolleyDraw : public testing::TestWithParam<bool> {};

TEST_P(VolleyDraw, FiresOnlyWhenNoVolleyIsInTheAir)
{
    const bool alreadyFiring = GetParam();
    RulesBed f(counterStartWhere(1, [](const std::vector<EnemyDraws>& t) { return t[0].volley == 0; }));
    f.s.EnemyFiring = alreadyFiring ? 1 : 0;

    f.tickEnemy();

    EXPECT_EQ(f.bed.cues(), alreadyFiring ? std::vector<HeardCue>{} : std::vector{heard(100, Cue::EnemyFired)});
}

INSTANTIATE_TEST_SUITE_P(Cues, VolleyDraw, testing::Bool(),
                         [](const auto& info) { return info.param ? "DuringAVolley" : "NoneInTheAir"; });

TEST(RamCues, DestroyTheEnemyAtOnceAndTakeTheLifeOnTheNextVolleyTick)
{
    RulesBed f;
    apart(f);
    RulesBed::put(f.g.Image3, f.g.Image2.left(), f.g.Image2.top() - 1);
    const int ramAt = static_cast<int>(f.nextEnemyTick() / 1000);
    f.tickEnemy();
    f.tickEnemies(3);
    f.s.EnemyFiring = 1;
    const int volleyAt = static_cast<int>(f.nextEnemyTick() / 1000);
    f.tickEnemy();

    EXPECT_EQ(f.bed.cues(), (std::vector{heard(ramAt, Cue::EnemyDestroyed), heard(volleyAt, Cue::PlayerHit)}));
}

// The pilot's keys with the enemy held still: only f makes a sound, and the
// reload ends with one when the pair is back.
struct KeysCase {
    const char* name;
    std::function<void(ReplayBed&)> play;
    std::vector<HeardCue> cues;
};

void launchTenTimes(ReplayBed& bed)
{
    for (int k = 0; k < 10; ++k) {
        bed.type("f");
        bed.advance(11'000);
    }
}

const KeysCase kKeys[] = {
    {"MovesAndTheInfoWindow",
     [](ReplayBed& bed) {
         bed.type("wasdwwss");
         // What is typed in the information window does not reach the game.
         bed.type("i");
         bed.type("ff");
         bed.closeInfo();
         bed.advance(5000);
     },
     {}},
    {"LaunchAndReload",
     [](ReplayBed& bed) {
         bed.advance(300);
         bed.type("f");
         bed.advance(20'000);
     },
     {heard(300, Cue::MissilesLaunched), heard(11'300, Cue::MissilesReady)}},
    {"FDuringTheReloadLaunchesNothing",
     [](ReplayBed& bed) {
         bed.type("f");
         bed.advance(5'000);
         bed.type("ff");
         bed.advance(6'000);
         bed.type("f");
     },
     {heard(0, Cue::MissilesLaunched), heard(5'000, Cue::LaunchRefused), heard(5'000, Cue::LaunchRefused),
      heard(11'000, Cue::MissilesReady), heard(11'000, Cue::MissilesLaunched)}},
    // After the tenth launch the pair never comes back.
    {"NoneLeft",
     [](ReplayBed& bed) {
         launchTenTimes(bed);
         bed.advance(60'000);
         bed.type("f");
     },
     [] {
         std::vector<HeardCue> cues;
         for (int k = 0; k < 10; ++k) {
             cues.push_back(heard(k * 11'000, Cue::MissilesLaunched));
             if (k < 9)
                 cues.push_back(heard((k + 1) * 11'000, Cue::MissilesReady));
         }
         cues.push_back(heard(170'000, Cue::LaunchRefused));
         return cues;
     }()},
};

void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class Keys : public testing::TestWithParam<KeysCase> {};

TEST_P(Keys, SoundOnlyWhereTheRulesAct)
{
    RulesBed f;
    f.stopEnemy();
    GetParam().play(f.bed);
    EXPECT_EQ(f.bed.cues(), GetParam().cues);
}

INSTANTIATE_TEST_SUITE_P(Cues, Keys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zardavi::rules
