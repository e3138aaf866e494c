// When the game's cues reach the sound server: not before the first frame,
// never while muted or silenced, and what sounds stops when either begins.
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace zardavi {
namespace {

// Every effect one sample long, holding its cue's number.
const std::array<std::int16_t, kCueCount> kEffects{0, 1, 2, 3, 4, 5, 6, 7};

std::span<const std::int16_t> effectFor(Cue cue)
{
    return std::span(kEffects).subspan(static_cast<std::size_t>(cue), 1);
}

class RecordingOutput final : public EffectOutput {
public:
    void connect() override { log += "connect "; }
    void play(std::span<const std::int16_t> sound) override { log += "play" + std::to_string(sound[0]) + " "; }
    void stop() override { log += "stop "; }
    std::string log;
};

enum class Step { Start, Mute, Unmute, Silence, Resume, Launch, Explode };

struct Case {
    const char* name;
    bool mutedAtStart;
    std::vector<Step> steps;
    std::string heard;
};

using S = Step;
const Case kCases[] = {
    {"ConnectsAfterTheFirstFrameAndPlaysEachCue", false, {S::Start, S::Launch, S::Explode}, "connect play0 play3 "},
    {"NothingBeforeTheFirstFrame", false, {S::Launch, S::Start}, "connect "},
    {"StartedMutedNeverConnects", true, {S::Start, S::Launch}, ""},
    {"UnmutingConnectsAndPlaysAgain", true, {S::Start, S::Launch, S::Unmute, S::Explode}, "connect play3 "},
    {"MutingStopsWhatSoundsAndWhatFollows", false, {S::Start, S::Launch, S::Mute, S::Explode}, "connect play0 stop "},
    {"UnmutedBeforeTheFirstFrameWaitsForIt", false, {S::Mute, S::Unmute, S::Launch, S::Start}, "stop connect "},
    {"SilencedUntilResumed", false, {S::Start, S::Silence, S::Launch, S::Resume, S::Explode},
     "connect stop play3 "},
    {"UnmutedWhileSilencedStaysSilent", false, {S::Start, S::Silence, S::Mute, S::Unmute, S::Launch},
     "connect stop stop "},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class SoundCues : public testing::TestWithParam<Case> {};

TEST_P(SoundCues, ReachTheOutputOnlyWhenHeard)
{
    const Case& c = GetParam();
    RecordingOutput output;
    Sound sound(output, effectFor, c.mutedAtStart);
    CueSink& sink = sound;
    for (Step step : c.steps) {
        switch (step) {
        case S::Start: sound.start(); break;
        case S::Mute: sound.setMuted(true); break;
        case S::Unmute: sound.setMuted(false); break;
        case S::Silence: sound.setSilenced(true); break;
        case S::Resume: sound.setSilenced(false); break;
        case S::Launch: sink.cue(Cue::MissilesLaunched); break;
        case S::Explode: sink.cue(Cue::EnemyDestroyed); break;
        }
    }
    EXPECT_EQ(output.log, c.heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundCues, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace zardavi
