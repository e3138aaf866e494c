// The program holds every committed sound, sample for sample, under its cue.
#include "SoundFiles.h"

#include "game/CueNames.h"
#include "sound/SoundBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pairs each cue with the name of its committed sound file. The table of pairs feeds one
// parameterised test, which runs once per row, reads the file through committedSound and compares
// it with what soundFor returns for the cue.
struct CueSound {
    zardavi::Cue cue;
    const char* file;
};

const CueSound kCueSounds[] = {
    {zardavi::Cue::MissilesLaunched, "missiles_launched"}, {zardavi::Cue::MissilesReady, "missiles_ready"},
    {zardavi::Cue::EnemyFired, "enemy_fired"},             {zardavi::Cue::EnemyDestroyed, "enemy_destroyed"},
    {zardavi::Cue::PlayerHit, "player_hit"},               {zardavi::Cue::CitySaved, "city_saved"},
    {zardavi::Cue::CityFallen, "city_fallen"},             {zardavi::Cue::LaunchRefused, "launch_refused"},
};

// A row count other than kCueCount stops the build.
static_assert(std::size(kCueSounds) == zardavi::kCueCount, "a sound for every cue");

void PrintTo(const CueSound& c, std::ostream* out) { *out << c.file; }

class SoundBank : public testing::TestWithParam<CueSound> {};

TEST_P(SoundBank, HoldsTheCommittedSamplesOfItsCue)
{
    const std::vector<std::int16_t> committed = sounds_test::committedSound(GetParam().file);
    const auto embedded = zardavi::soundFor(GetParam().cue);
    // committedSound gives an empty vector for a file it can't read, and two empty vectors would
    // compare equal below.
    ASSERT_FALSE(committed.empty());
    EXPECT_EQ(std::vector<std::int16_t>(embedded.begin(), embedded.end()), committed);
}

INSTANTIATE_TEST_SUITE_P(EveryCue, SoundBank, testing::ValuesIn(kCueSounds), [](const auto& info) {
    return std::string(zardavi::cueName(info.param.cue));
});

} // namespace
