// The arrows and Space on the replay bed: a game flown with them is the game
// flown with w, a, s, d and f, press for press and repeat for repeat, dump
// for dump.
#include "tests/bed/shell/Twins.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zardavi::pause {
namespace {

using namespace rules;

const char* keyFor(char c)
{
    switch (c) {
    case 'a': return "Left";
    case 'd': return "Right";
    case 'w': return "Up";
    case 's': return "Down";
    case 'f': return "Space";
    default: return nullptr;
    }
}

struct Flight {
    const char* name;
    Pilot pilot;
};

void PrintTo(const Flight& f, std::ostream* out)
{
    *out << f.name;
}

class ArrowsAndSpace : public testing::TestWithParam<Flight> {};

// The pilot's characters typed on one bed, the keys standing for them pressed
// on the other; a run of the same key is one press and then its repeats.
TEST_P(ArrowsAndSpace, FlyTheGameOfTheirCharacters)
{
    const Pilot& pilot = GetParam().pilot;
    ReplayBed typed(23), pressed(23);
    for (int t = 0; t < kTenMinutes && typed.game().Timer3.enabled(); t += kStep) {
        const std::string keys = pilot(typed.game());
        typed.type(keys);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const char* key = keyFor(keys[k]);
            ASSERT_NE(key, nullptr) << keys;
            pressed.pressKey(key, k > 0 && keys[k - 1] == keys[k]);
        }
        typed.advance(kStep);
        pressed.advance(kStep);
        ASSERT_EQ(typed.dump(), pressed.dump()) << "after " << t + kStep << " ms";
    }
    EXPECT_FALSE(typed.game().Timer3.enabled()) << "the game was not played to its end";
}

INSTANTIATE_TEST_SUITE_P(Pilots, ArrowsAndSpace,
                         testing::Values(Flight{"Marksman", marksman}, Flight{"SittingDuck", sittingDuck},
                                         Flight{"Bystander", bystander}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the information window the arrows move its focus, not the plane, and
// Space presses its button: back to the game, set up afresh.
TEST(ArrowsAndSpaceOnTheInformationWindow, MoveNothingAndSpacePressesTheButton)
{
    ReplayBed bed(29);
    bed.advance(300);
    bed.type("i");
    for (const char* key : {"Left", "Right", "Up", "Down"})
        bed.pressKey(key);
    bed.pressKey("Space", true);
    EXPECT_TRUE(bed.infoShown()) << "a repeat pressed the button";
    EXPECT_EQ(bed.game().Image2.left(), 480);
    EXPECT_EQ(bed.game().Image2.top(), 592);

    bed.pressKey("Space");
    EXPECT_FALSE(bed.infoShown());
    EXPECT_EQ(bed.game().Image3.top(), -72);
    EXPECT_EQ(bed.game().state.MissilesLeft, 10) << "the space also launched";
}

} // namespace
} // namespace zardavi::pause
