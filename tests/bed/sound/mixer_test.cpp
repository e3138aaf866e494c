// The mixer in virtual time: effects started between renders, the samples
// that come out, and when the output may cork.
#include "sound/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace zardavi {
namespace {

// No sample repeats within the ramp, so a lost, doubled or shifted frame changes the result.
const std::vector<std::int16_t> kRamp{1000, 2000, 3000, 4000};
// Two of these at once sum to 60000 and -60000, past both ends of a 16-bit sample.
const std::vector<std::int16_t> kLoud{30000, 30000, -30000, -30000};
const std::vector<std::int16_t> kTick{7};

// Longer than the mixer sums at a time, so that it is mixed in pieces.
std::vector<std::int16_t> longRamp(std::size_t frames)
{
    std::vector<std::int16_t> ramp(frames);
    for (std::size_t i = 0; i < frames; ++i)
        ramp[i] = static_cast<std::int16_t>(i % 1000 + 1);
    return ramp;
}
// Must stay above kCases, which copies it while being initialised: objects in one source file are
// initialised in the order they are defined.
const std::vector<std::int16_t> kLong = longRamp(3000);

std::vector<std::int16_t> followedBySilence(std::vector<std::int16_t> samples, std::size_t frames)
{
    samples.resize(samples.size() + frames, 0);
    return samples;
}

// The frame has to be a multiple of the case's block, since the test looks for it only where a
// block begins. The sound is not owned and must outlive the table.
struct Start {
    std::size_t frame;
    const std::vector<std::int16_t>* sound;
};

struct Case {
    const char* name;
    std::vector<Start> starts;
    // Frames asked for by each render call; an effect starts only between
    // two, as it does when the output asks for the next block.
    std::size_t block;
    // Its length also sets how long the test renders, so it must reach at least the end of the
    // last effect.
    std::vector<std::int16_t> expected;
};

// In OverlappingEffectsAdd the second ramp joins at frame 2: 3000 + 1000 = 4000, then 4000 + 2000
// = 6000, then its own 3000 and 4000 alone. The long effect's 3000 frames and 2000 of silence make
// two blocks of 2500, so it ends inside the second.
const Case kCases[] = {
    {"OneEffectThenSilence", {{0, &kRamp}}, 2, {1000, 2000, 3000, 4000, 0, 0}},
    {"EffectEndsExactlyInsideABlock", {{0, &kRamp}}, 3, {1000, 2000, 3000, 4000, 0, 0}},
    {"StartsWithTheNextBlock", {{3, &kRamp}}, 3, {0, 0, 0, 1000, 2000, 3000, 4000, 0, 0}},
    {"OverlappingEffectsAdd", {{0, &kRamp}, {2, &kRamp}}, 2, {1000, 2000, 4000, 6000, 3000, 4000, 0, 0}},
    {"TheSameEffectTwiceAtOnceIsTwiceAsLoud", {{0, &kTick}, {0, &kTick}}, 1, {14, 0}},
    {"LoudestMomentClampsInsteadOfWrapping", {{0, &kLoud}, {0, &kLoud}}, 4, {32767, 32767, -32768, -32768}},
    {"LoudAndQuietTogetherClampOnlyWhereTheyPassTheLimit",
     {{0, &kLoud}, {0, &kRamp}},
     4,
     {31000, 32000, -27000, -26000}},
    {"ALongEffectAskedForInLongBlocks", {{0, &kLong}}, 2500, followedBySilence(kLong, 2000)},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class MixerSamples : public testing::TestWithParam<Case> {};

TEST_P(MixerSamples, RendersTheSumOfWhatSounds)
{
    const Case& c = GetParam();
    Mixer mixer;
    std::vector<std::int16_t> rendered;
    for (std::size_t frame = 0; frame < c.expected.size(); frame += c.block) {
        for (const Start& start : c.starts)
            if (start.frame == frame)
                mixer.play(*start.sound);
        // Filled with -1 so that a frame render leaves unwritten shows up instead of passing for
        // silence.
        std::vector<std::int16_t> block(std::min(c.block, c.expected.size() - frame), -1);
        mixer.render(block);
        rendered.insert(rendered.end(), block.begin(), block.end());
    }
    EXPECT_EQ(rendered, c.expected);
    // Already false once the last sample is out: the clamping case ends on it, with no silent
    // frame after.
    EXPECT_FALSE(mixer.sounding());
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerSamples, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

std::vector<std::int16_t> renderFrames(Mixer& mixer, std::size_t frames)
{
    std::vector<std::int16_t> out(frames);
    mixer.render(out);
    return out;
}

TEST(MixerIdle, AFreshMixerIsIdle)
{
    Mixer mixer;
    EXPECT_TRUE(mixer.idle());
    EXPECT_FALSE(mixer.sounding());
}

TEST(MixerIdle, IdleOnlyAfterASecondOfSilenceFollowingTheEffect)
{
    Mixer mixer;
    mixer.play(kRamp);
    EXPECT_FALSE(mixer.idle());
    // The effect's last frame, then one frame short of the idle time.
    renderFrames(mixer, kRamp.size() + Mixer::kIdleAfterFrames - 1);
    EXPECT_FALSE(mixer.idle());
    renderFrames(mixer, 1);
    EXPECT_TRUE(mixer.idle());
}

TEST(MixerIdle, ABlockEndingInSilenceCountsOnlyItsSilentTail)
{
    Mixer mixer;
    mixer.play(kRamp);
    // One block holding the effect and most of a second after it.
    renderFrames(mixer, Mixer::kIdleAfterFrames);
    EXPECT_FALSE(mixer.idle());
    // The first block left kIdleAfterFrames - 4 silent frames, and these four complete the count.
    // Counting only wholly silent blocks would stand at 4 here.
    renderFrames(mixer, kRamp.size());
    EXPECT_TRUE(mixer.idle());
}

TEST(MixerIdle, ANewEffectEndsIdlenessAtOnce)
{
    Mixer mixer;
    renderFrames(mixer, Mixer::kIdleAfterFrames);
    mixer.play(kTick);
    EXPECT_FALSE(mixer.idle());
    EXPECT_EQ(renderFrames(mixer, 2), (std::vector<std::int16_t>{7, 0}));
}

TEST(MixerIdle, StopSilencesAtOnceAndIdlesASecondLater)
{
    Mixer mixer;
    mixer.play(kRamp);
    renderFrames(mixer, 1);
    mixer.stop();
    EXPECT_FALSE(mixer.sounding());
    // The ramp's remaining 2000, 3000 and 4000 are dropped, not played out.
    EXPECT_EQ(renderFrames(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_FALSE(mixer.idle());
    renderFrames(mixer, Mixer::kIdleAfterFrames);
    EXPECT_TRUE(mixer.idle());
}

TEST(MixerVoices, PastTheLimitTheOldestEffectGivesWay)
{
    Mixer mixer;
    // One effect more than the limit: were this one still sounding, its 100 would be added to the
    // first frame and stand alone in the second, which must be 0.
    const std::vector<std::int16_t> held(8, 100);
    mixer.play(held);
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i)
        mixer.play(kTick);
    const std::int16_t expected = static_cast<std::int16_t>(7 * Mixer::kMaxVoices);
    EXPECT_EQ(renderFrames(mixer, 2), (std::vector<std::int16_t>{expected, 0}));
}

} // namespace
} // namespace zardavi
