// The committed sounds are what the synthesiser renders now, byte for byte,
// and they keep the rules that let them sound well together: no click at
// either end, room below full scale, a common loudness, and lengths that suit
// what each one marks.
#include "SoundFiles.h"

#include "Effects.h"
#include "Loudness.h"
#include "Voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string bytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<double> asDoubles(const std::vector<std::int16_t>& samples)
{
    std::vector<double> out;
    for (std::int16_t s : samples)
        out.push_back(s / 32768.0);
    return out;
}

std::vector<std::string> effectNames()
{
    std::vector<std::string> names;
    for (const synth::Effect& e : synth::gameEffects())
        names.push_back(e.name);
    return names;
}

class CommittedSound : public testing::TestWithParam<std::string> {};

TEST_P(CommittedSound, IsWhatTheSynthesiserRendersNow)
{
    const auto effects = synth::gameEffects();
    const auto effect = std::find_if(effects.begin(), effects.end(), [](const auto& e) { return e.name == GetParam(); });
    ASSERT_NE(effect, effects.end());
    const auto first = synth::render(*effect).samples;
    // A second rendering in the same run: nothing may carry over between them.
    EXPECT_EQ(synth::render(*effect).samples, first);

    const std::string fresh = testing::TempDir() + "/" + GetParam() + ".wav";
    ASSERT_TRUE(synth::writeWav(fresh, first));
    const bool same = bytesOf(fresh) == bytesOf(sounds_test::soundPath(GetParam()));
    std::filesystem::remove(fresh);
    EXPECT_TRUE(same) << "assets/sounds/" << GetParam() << ".wav differs from a fresh rendering; "
                      << "run zardavi-synth and commit";
}

INSTANTIATE_TEST_SUITE_P(Synth, CommittedSound, testing::ValuesIn(effectNames()),
                         [](const auto& info) { return info.param; });

enum class Kind { Shot, Signal, Explosion, Ending, Click };

struct Sound {
    const char* name;
    Kind kind;
};

const Sound kSounds[] = {
    {"missiles_launched", Kind::Shot},    {"missiles_ready", Kind::Signal},  {"enemy_fired", Kind::Shot},
    {"enemy_destroyed", Kind::Explosion}, {"player_hit", Kind::Explosion},   {"city_saved", Kind::Ending},
    {"city_fallen", Kind::Ending},        {"launch_refused", Kind::Click},
};

// Seconds. The endings outlast everything else; the shots and the click
// must be over before the next of their kind can come.
struct Length {
    double least, most;
};

Length lengthOf(Kind kind)
{
    switch (kind) {
    case Kind::Shot: return {0.08, 0.6};
    case Kind::Signal: return {0.1, 0.6};
    case Kind::Explosion: return {0.3, 1.2};
    case Kind::Ending: return {1.2, 3.0};
    case Kind::Click: return {0.005, 0.06};
    }
    return {};
}

constexpr double kCeilingDb = -3;
// A sample this close to zero makes no audible step.
constexpr int kNearZero = 16;
// The first and last half millisecond, where a fade must still be low.
constexpr std::size_t kEdge = synth::kSampleRate / 2000;

double peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to)
{
    double peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(s[i] / 32768.0));
    return peak;
}

void PrintTo(const Sound& sound, std::ostream* out) { *out << sound.name; }

class SoundQuality : public testing::TestWithParam<Sound> {};

TEST_P(SoundQuality, StartsAndEndsSilentPeaksBelowTheCeilingAndSuitsItsLength)
{
    const std::vector<std::int16_t> s = sounds_test::committedSound(GetParam().name);
    ASSERT_GT(s.size(), 2 * kEdge);

    EXPECT_LE(std::abs(s.front()), kNearZero);
    EXPECT_LE(std::abs(s.back()), kNearZero);
    const double peak = peakOf(s, 0, s.size());
    EXPECT_LE(peakOf(s, 0, kEdge), peak / 4) << "no fade in";
    EXPECT_LE(peakOf(s, s.size() - kEdge, s.size()), peak / 4) << "no fade out";

    EXPECT_LE(synth::peakDb(asDoubles(s)), kCeilingDb);

    const double seconds = static_cast<double>(s.size()) / synth::kSampleRate;
    EXPECT_GE(seconds, lengthOf(GetParam().kind).least);
    EXPECT_LE(seconds, lengthOf(GetParam().kind).most);
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundQuality, testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Within a few dB of each other at their loudest, so that none drowns another
// and none needs the volume turned up; the dry click well below them all.
TEST(SoundBalance, AllButTheClickAreEquallyLoudAndTheClickIsQuieter)
{
    constexpr double kSpreadDb = 3;
    constexpr double kClickBelowDb = 8;
    double loudest = -1000, quietest = 0, click = 0;
    for (const Sound& sound : kSounds) {
        const double db = synth::loudestDb(asDoubles(sounds_test::committedSound(sound.name)));
        if (sound.kind == Kind::Click) {
            click = db;
            continue;
        }
        loudest = std::max(loudest, db);
        quietest = std::min(quietest, db);
        SCOPED_TRACE(sound.name);
    }
    EXPECT_LE(loudest - quietest, kSpreadDb);
    EXPECT_LE(click, quietest - kClickBelowDb);
}

} // namespace
