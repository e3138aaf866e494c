// The player's own keys on the replay bed: a game flown with them is the game
// flown with the design's, dump for dump and record for record; a design key
// taken from its action does nothing, and a remapped further key acts as the
// design's.
#include "tests/bed/shell/Twins.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zardavi::pause {
namespace {

using namespace rules;

Settings ownKeys()
{
    Settings settings;
    settings.keysOf(KeyAction::Forward) = {"I"};
    settings.keysOf(KeyAction::Left) = {"J"};
    settings.keysOf(KeyAction::Back) = {"K", "Down"};
    settings.keysOf(KeyAction::Right) = {"L"};
    settings.keysOf(KeyAction::Launch) = {"A"};
    settings.keysOf(KeyAction::Info) = {"F1"};
    settings.keysOf(KeyAction::Pause) = {"F5", "Pause"};
    settings.keysOf(KeyAction::Quit) = {"X"};
    return settings;
}

// The key the player's map gives each of the pilot's characters, as the
// window hands it on: a letter with the character it types, a named key
// with none.
KeyMap::Press ownKeyFor(char c)
{
    switch (c) {
    case 'w': return {"I", U"i"};
    case 'a': return {"J", U"j"};
    case 's': return {"K", U"k"};
    case 'd': return {"L", U"l"};
    default: return {"A", U"a"};
    }
}

KeyMap::Press designKeyFor(char c)
{
    return {std::string(1, static_cast<char>(c - 'a' + 'A')), std::u32string(1, static_cast<char32_t>(c))};
}

TEST(PlayerKeys, FlyTheGameOfTheDesignsKeysAndRecordIt)
{
    ReplayBed design(41), own(BedChoices{.counterStart = 41, .settings = ownKeys()});
    for (int t = 0; t < kTenMinutes && design.game().Timer3.enabled(); t += kStep) {
        const std::string keys = marksman(design.game());
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const bool repeat = k > 0 && keys[k - 1] == keys[k];
            const KeyMap::Press d = designKeyFor(keys[k]), o = ownKeyFor(keys[k]);
            design.pressOnWindow(d.key, d.text, repeat);
            own.pressOnWindow(o.key, o.text, repeat);
        }
        design.advance(kStep);
        own.advance(kStep);
        ASSERT_EQ(design.dump(), own.dump()) << "after " << t + kStep << " ms";
    }
    EXPECT_FALSE(design.game().Timer3.enabled()) << "the game was not played to its end";
    ASSERT_EQ(design.records().size(), 1u);
    ASSERT_EQ(own.records().size(), 1u);
    EXPECT_EQ(design.records()[0].record, own.records()[0].record);
}

struct OwnKey {
    const char* name;
    const char* key;
    const char32_t* text;
    // What the key did: how far the plane moved, whether it launched, the
    // game paused, the information window opened or the game closed.
    int movedLeft;
    bool launched;
    bool paused;
    bool info;
    bool closed;
};

const OwnKey kOwnKeys[] = {
    {"OwnLeft", "J", U"j", 5, false, false, false, false},
    {"OwnLeftInAnyCase", "j", U"J", 5, false, false, false, false},
    // Left's own keys went to J, and a is launch's now.
    {"DesignLeftTakenAway", "Left", U"", 0, false, false, false, false},
    {"DesignLeftGivenToLaunch", "A", U"a", 0, true, false, false, false},
    {"DesignPauseTakenAway", "P", U"p", 0, false, false, false, false},
    {"OwnPause", "F5", U"", 0, false, true, false, false},
    {"SecondOwnPause", "Pause", U"", 0, false, true, false, false},
    {"DesignInfoTakenAway", "I", U"i", 0, false, false, false, false},
    {"OwnInfo", "F1", U"", 0, false, false, true, false},
    {"DesignQuitTakenAway", "Q", U"q", 0, false, false, false, false},
    {"OwnQuit", "X", U"x", 0, false, false, false, true},
    // A key of no action, by default or by choice, types what it types.
    {"NoActionsKey", "Y", U"y", 0, false, false, false, false},
    {"AKeyTheDesignLeftAlone", "Right", U"", -5, false, false, false, false},
};

void PrintTo(const OwnKey& k, std::ostream* out)
{
    *out << k.name;
}

class PlayersKey : public testing::TestWithParam<OwnKey> {};

TEST_P(PlayersKey, ActsAsTheActionItWasGiven)
{
    Settings settings = ownKeys();
    settings.keysOf(KeyAction::Right) = {"L", "Right"};
    ReplayBed bed(BedChoices{.settings = settings});
    bed.advance(1000);
    const int left = bed.game().Image2.left();
    const int missiles = bed.game().state.MissilesLeft;
    bed.pressOnWindow(GetParam().key, GetParam().text);
    bed.advance(10);
    if (!GetParam().closed) {
        EXPECT_EQ(bed.game().Image2.left(), left - GetParam().movedLeft);
        EXPECT_EQ(bed.game().state.MissilesLeft, missiles - (GetParam().launched ? 1 : 0));
    }
    EXPECT_EQ(bed.paused(), GetParam().paused);
    EXPECT_EQ(bed.infoShown(), GetParam().info);
    EXPECT_EQ(bed.closed(), GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayersKey, testing::ValuesIn(kOwnKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The design's keys need no map at all, and the record holds a key as it
// was pressed: nothing of a game recorded before the keys could be chosen
// changes.
TEST(PlayerKeys, TheDesignsKeysAreRecordedAsPressed)
{
    ReplayBed plain(5), mapped(BedChoices{.counterStart = 5});
    for (ReplayBed* bed : {&plain, &mapped}) {
        bed->advance(500);
        bed->pressOnWindow("Left", U"");
        bed->pressOnWindow("A", U"a", true);
        bed->pressOnWindow("Space", U" ");
        bed->pressF2();
        bed->advance(500);
    }
    ASSERT_EQ(plain.records().size(), 1u);
    EXPECT_EQ(plain.records()[0].record, mapped.records()[0].record);
    EXPECT_EQ(plain.dump(), mapped.dump());
}

} // namespace
} // namespace zardavi::pause
