// The music in virtual time: the score's text read and refused, the
// sequencer's samples the same for the same score however they are asked
// for, its loop point heard as no jump and no gap, and what the game asks
// of it (hold, fade, volume, the effects over it) done without a click.
#include "sound/Mixer.h"
#include "sound/MusicScore.h"
#include "sound/Score.h"
#include "sound/Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zardavi {
namespace {

constexpr std::size_t kRate = 48000;

// A refused text is recorded as a failure with its reason, and then std::get throws, so the test
// ends there instead of going on with no score. ASSERT_ macros cannot be used here because the
// function returns a value.
Score read(std::string_view text)
{
    auto score = readScore(text);
    if (const auto* why = std::get_if<std::string>(&score))
        ADD_FAILURE() << *why;
    return std::get<Score>(std::move(score));
}

// Read once, on first use, and shared by the tests; the reference stays good until the program
// ends.
const Score& gameScore()
{
    static const Score score = read(musicScore());
    return score;
}

struct Refused {
    const char* name;
    std::string text;
    std::string why;
};

const std::string kHead = "tempo 120\ntrack t bell 0.5\n";

const Refused kRefused[] = {
    {"NoTempo", "track t bell 0.5\npattern p t\nc4:4\nend\nplay 1 p\n", "line 5: play before the tempo"},
    {"TempoTooFast", "tempo 400\n", "line 1: the tempo is not one number from 40 to 240"},
    {"UnknownVoice", "tempo 90\ntrack t violin 0.5\n", "line 2: no such voice: violin"},
    {"LevelAboveOne", "tempo 90\ntrack t bell 1.5\n", "line 2: the level is not from 0 to 1: 1.5"},
    {"NoSuchTrack", kHead + "pattern p u\n", "line 3: no such track: u"},
    {"NoSuchNote", kHead + "pattern p t\nh4:4\nend\n", "line 4: no such note: h4"},
    {"NoLength", kHead + "pattern p t\nc4\nend\n", "line 4: not NOTE:STEPS (a step from 1 to 256): c4"},
    {"UnendedPattern", kHead + "pattern p t\nc4:4\n", "a pattern without its end"},
    {"NoSuchPattern", kHead + "play 1 q\n", "line 3: no such pattern: q"},
    {"PatternsThatDoNotFit",
     kHead + "pattern p t\nc4:4\nend\npattern q t\nc4:3\nend\nplay 1 p q\n",
     "line 9: the pattern q does not divide the longest one's 4 steps"},
    {"NothingPlayed", kHead, "no note is played"},
    {"TooLong", kHead + "pattern p t\nc4:256\nend\nplay 100 p\nplay 100 p\n", "line 6: longer than 600 seconds"},
    {"TooManyBytes", std::string(kMaxScoreBytes + 1, '#'), "longer than 65536 bytes"},
};

void PrintTo(const Refused& r, std::ostream* out)
{
    *out << r.name;
}

class ScoreRefused : public testing::TestWithParam<Refused> {};

TEST_P(ScoreRefused, SaysWhereAndWhy)
{
    const auto score = readScore(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(score));
    EXPECT_EQ(std::get<std::string>(score), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreRefused, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

TEST(ScoreReading, LaysNotesOutInFramesRepeatingTheShorterPattern)
{
    // At 120 a minute a step (a sixteenth) is 6000 frames.
    const Score score = read("tempo 120 # a comment\ntrack a bass 0.5\ntrack b bell 1\n"
                             "pattern long a\n d2:4 .:2 bb1+f#2:2\nend\npattern short b\n c#4:4\nend\n"
                             "play 2 long short\n");
    // The long pattern has 4 + 2 + 2 = 8 steps and is played twice, which makes 16. The short one
    // has 4, so it sounds four times in all.
    EXPECT_EQ(score.loopFrames, 16 * 6000U);
    ASSERT_EQ(score.tracks.size(), 2U);
    EXPECT_EQ(score.tracks[1].instrument, Instrument::Bell);
    std::vector<std::string> notes;
    // Each note is written as start:length:key:track, in steps. The rest gives no note but still
    // takes its two steps, so the chord bb1+f#2 starts at 6 and becomes two notes with the same
    // start. The comparison also fixes the order of the notes.
    for (const ScoreNote& note : score.notes)
        notes.push_back(std::to_string(note.start / 6000) + ":" + std::to_string(note.length / 6000) + ":"
                        + std::to_string(note.key) + ":" + std::to_string(note.track));
    EXPECT_EQ(notes, (std::vector<std::string>{"0:4:38:0", "0:4:61:1", "4:4:61:1", "6:2:34:0", "6:2:42:0",
                                               "8:4:38:0", "8:4:61:1", "12:4:61:1", "14:2:34:0", "14:2:42:0"}));
}

// Goes on from where the sequencer stands, so calls one after another give consecutive stretches.
// The last block is cut to what is left, and the block size must not be zero.
std::vector<float> play(Sequencer& sequencer, std::size_t frames, std::size_t block = 4096)
{
    std::vector<float> out(frames);
    for (std::size_t at = 0; at < frames; at += block)
        sequencer.render(std::span(out).subspan(at, std::min(block, frames - at)));
    return out;
}

Sequencer playing(const Score& score)
{
    Sequencer sequencer(score);
    sequencer.restart();
    sequencer.setHeld(false);
    return sequencer;
}

float loudest(std::span<const float> samples)
{
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::abs(s));
    return most;
}

// The squares are summed in double, as a whole loop has millions of samples and a float sum would
// lose the small ones. The span must not be empty, or the division gives no number. For 0.3 and
// -0.4 the result is the root of 0.25 / 2, about 0.354.
float rms(std::span<const float> samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(samples.size())));
}

TEST(GameMusic, PlaysOverAMinuteBeforeItRepeatsAndNeverClips)
{
    const Score& score = gameScore();
    EXPECT_GE(score.loopFrames, 60 * kRate);
    Sequencer sequencer = playing(score);
    const auto once = play(sequencer, score.loopFrames);
    EXPECT_LT(loudest(once), 0.9F);
    // Never silent for a tenth of a second: the pulse goes on throughout.
    for (std::size_t at = 0; at + kRate / 10 <= once.size(); at += kRate / 10)
        ASSERT_GT(rms(std::span(once).subspan(at, kRate / 10)), 0.01F) << "silent at " << at / double(kRate) << " s";
}

// The floats are compared exactly, not within a tolerance, so what the sequencer carries from
// sample to sample may not depend on where a block ends. A block of 997 frames shares no factor
// with the default 4096, so its borders fall at other places.
TEST(GameMusic, TheSameScoreGivesTheSameSamplesHoweverTheyAreAskedFor)
{
    Sequencer first = playing(gameScore());
    Sequencer second = playing(gameScore());
    Sequencer inPieces = playing(gameScore());
    const auto reference = play(first, 6 * kRate);
    EXPECT_EQ(play(second, 6 * kRate), reference);
    // Blocks that split notes and glides anywhere.
    EXPECT_EQ(play(inPieces, 6 * kRate, 997), reference);
}

TEST(GameMusic, ItsLoopPointHasNoJumpAndNoGap)
{
    const Score& score = gameScore();
    Sequencer sequencer = playing(score);
    const std::size_t loop = score.loopFrames;
    const auto twice = play(sequencer, loop + 4 * kRate);
    // The largest step from one sample to the next anywhere in the piece but
    // at its loop point; the loop point's own may be no larger.
    float largest = 0;
    // Stops before index loop, so that the step across the loop point does not help to set its own
    // limit.
    for (std::size_t i = 1; i < loop; ++i)
        largest = std::max(largest, std::abs(twice[i] - twice[i - 1]));
    EXPECT_LE(std::abs(twice[loop] - twice[loop - 1]), largest);
    // As loud a tenth of a second either side as the piece's quietest stretch
    // of music is: no gap while it starts again.
    const std::size_t tenth = kRate / 10;
    const float before = rms(std::span(twice).subspan(loop - tenth, tenth));
    const float after = rms(std::span(twice).subspan(loop, tenth));
    // The quieter of the two sides is what counts, so a gap on either one fails.
    EXPECT_GT(std::min(before, after), 0.3F * rms(std::span(twice).subspan(0, loop)));
    // The position is counted within the loop: after one whole round and four seconds more it
    // reads four seconds.
    EXPECT_EQ(sequencer.position(), 4 * kRate);
}

TEST(GameMusic, HeldItFallsSilentAndGoesOnFromWhereItStood)
{
    Sequencer sequencer = playing(gameScore());
    play(sequencer, kRate);
    sequencer.setHeld(true);
    const auto falling = play(sequencer, kRate / 20);
    EXPECT_FALSE(sequencer.sounding());
    // Read only after the 50 ms in which the sound falls away, so that any movement during the
    // fall is not counted against the hold.
    const std::uint32_t stood = sequencer.position();
    EXPECT_EQ(loudest(play(sequencer, kRate)), 0.0F);
    EXPECT_EQ(sequencer.position(), stood);
    // Glided, not cut: no step larger than the music's own at the hold.
    float largest = 0;
    for (std::size_t i = 1; i < falling.size(); ++i)
        largest = std::max(largest, std::abs(falling[i] - falling[i - 1]));
    // A cut would drop from the current sample to zero in one step, as large as that sample.
    EXPECT_LT(largest, 0.05F);
    sequencer.setHeld(false);
    // Sounding again as soon as it is released, before anything is rendered.
    EXPECT_TRUE(sequencer.sounding());
    EXPECT_GT(loudest(play(sequencer, kRate / 10)), 0.01F);
    EXPECT_EQ(sequencer.position(), stood + kRate / 10);
}

TEST(GameMusic, AFadeEndsInSilenceAndARestartPlaysFromTheTop)
{
    Sequencer sequencer = playing(gameScore());
    play(sequencer, kRate);
    sequencer.fadeOut();
    // One frame more than the fade lasts, so that its end has been passed when sounding is asked.
    const auto fading = play(sequencer, static_cast<std::size_t>(Sequencer::kFadeSeconds * kRate) + 1);
    EXPECT_FALSE(sequencer.sounding());
    EXPECT_LT(loudest(std::span(fading).last(kRate / 10)), loudest(std::span(fading).first(kRate / 10)) / 10);
    sequencer.restart();
    // No setHeld call is needed here: a fade that has ended does not leave the music held.
    EXPECT_TRUE(sequencer.sounding());
    Sequencer fresh = playing(gameScore());
    // The tails of what was playing die away under the new start.
    play(sequencer, kRate);
    play(fresh, kRate);
    // Only the positions are compared, since the old notes' tails make the samples differ from
    // those of a fresh start.
    EXPECT_EQ(sequencer.position(), fresh.position());
}

TEST(GameMusic, AtNoVolumeItRests)
{
    Sequencer sequencer = playing(gameScore());
    play(sequencer, kRate / 2);
    sequencer.setVolume(0);
    // Sounding is asked only after half a second at no volume, which leaves time for the level to
    // come down. Raising the volume again takes effect on it at once.
    play(sequencer, kRate / 2);
    EXPECT_FALSE(sequencer.sounding());
    sequencer.setVolume(0.5F);
    EXPECT_TRUE(sequencer.sounding());
}

std::vector<std::int16_t> mix(Mixer& mixer, std::size_t frames)
{
    std::vector<std::int16_t> out(frames);
    mixer.render(out);
    return out;
}

TEST(MixerVolumes, TheEffectsAtTheirGain)
{
    Mixer mixer;
    const std::vector<std::int16_t> effect{1000, -2000, 30000};
    mixer.setEffectsGain(0.5F);
    mixer.play(effect);
    EXPECT_EQ(mix(mixer, 4), (std::vector<std::int16_t>{500, -1000, 15000, 0}));
    mixer.setEffectsGain(0);
    mixer.play(effect);
    EXPECT_EQ(mix(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));
}

// The same measure as rms, but in 16-bit units. The tests only divide one level by another, so the
// scale cancels out.
float level(std::span<const std::int16_t> samples)
{
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / double(samples.size())));
}

TEST(MixerVolumes, TheMusicStandsLowerUnderAnEffectAndKeepsTheStreamAwake)
{
    Mixer plain;
    Mixer ducked;
    // Both mixers are taken through the same steps, so the silent effect is the only difference
    // between them.
    for (Mixer* mixer : {&plain, &ducked}) {
        mixer->setScore(gameScore());
        mixer->music().restart();
        mixer->music().setHeld(false);
        mix(*mixer, kRate);
    }
    // Silent, but an effect all the same: only the ducking is heard.
    const std::vector<std::int16_t> silentEffect(kRate, 0);
    ducked.play(silentEffect);
    const auto under = mix(ducked, kRate);
    const auto alone = mix(plain, kRate);
    // Only the second half of the effect is measured, when the music has finished going down to
    // its lower level.
    const float ratio = level(std::span(under).last(kRate / 2)) / level(std::span(alone).last(kRate / 2));
    EXPECT_NEAR(ratio, Sequencer::kDuckedTo, 0.05F);
    // And back up once the effect is over.
    mix(ducked, 3 * kRate);
    // Advanced by as much as the other mixer, or the levels compared next would come from
    // different places in the music.
    mix(plain, 3 * kRate);
    EXPECT_NEAR(level(mix(ducked, kRate / 10)) / level(mix(plain, kRate / 10)), 1, 0.01);
    // Two seconds with no effect, longer than the idle time, so only the music can be keeping the
    // mixer from idling.
    for (int i = 0; i < 2; ++i)
        mix(plain, kRate);
    EXPECT_FALSE(plain.idle());
    plain.music().setHeld(true);
    // The extra tenth of a second covers the music's fall into silence, after which the idle time
    // is counted in full.
    mix(plain, Mixer::kIdleAfterFrames + kRate / 10);
    EXPECT_TRUE(plain.idle());
}

} // namespace
} // namespace zardavi
