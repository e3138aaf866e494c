// When the game's cues reach the sound server: not before the first frame,
// never while muted or silenced, and what sounds stops when either begins.
// Then the stream to the server, against a fake one: the server's requests
// filled without allocating, and a stream that refuses a call heard of once.
#include "sound/PulseOutput.h"
#include "sound/Sound.h"
#include "sound/MusicScore.h"
#include "settings/Settings.h"
#include "tests/widgets/FakePulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Every allocation of the program, counted: the sound thread must make none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// Every other form too, so that nothing the standard library asks for (a
// stable sort's buffer comes from the nothrow form) is freed by another
// allocator than made it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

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
    // The music's changes, the hold only when it changes.
    void startMusic() override { music += "top "; }
    void holdMusic(bool held) override
    {
        if (held != held_)
            music += held ? "hold " : "run ";
        held_ = held;
    }
    void fadeOutMusic() override { music += "fade "; }
    void setVolumes(float musicGain, float effectsGain) override
    {
        music += "volumes " + std::to_string(musicGain) + " " + std::to_string(effectsGain) + " ";
    }
    std::string log;
    std::string music;

private:
    bool held_ = true;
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

enum class Moment { Start, Pause, Resume, Mute, Unmute, Won, Lost, NewGame, Watch, WatchPause, WatchGoOn, WatchWon, WatchEnd };

struct MusicCase {
    const char* name;
    std::vector<Moment> moments;
    std::string music;
};

using M = Moment;
const MusicCase kMusicCases[] = {
    {"StartsWithTheFirstFrame", {M::Start}, "top run "},
    {"HoldsInThePauseAndGoesOnAfter", {M::Start, M::Pause, M::Resume}, "top run hold run "},
    {"HoldsWhileMuted", {M::Start, M::Mute, M::Unmute}, "top run hold run "},
    {"StartedMutedWaitsForTheUnmute", {M::Mute, M::Start, M::Unmute}, "top run "},
    {"FadesAtTheEndEitherWay", {M::Start, M::Won, M::NewGame, M::Lost}, "top run fade top fade "},
    {"StartsAgainWithANewGame", {M::Start, M::Lost, M::NewGame}, "top run fade top "},
    {"PausedGameStillHeldAfterF2", {M::Start, M::Pause, M::NewGame, M::Resume}, "top run hold top run "},
    // v pauses the game, then the replay plays the music from its top.
    {"AReplayPlaysItsOwn",
     {M::Start, M::Pause, M::Watch, M::WatchPause, M::WatchGoOn, M::WatchWon, M::WatchEnd, M::Resume},
     "top run hold top run hold run fade top hold run "},
    {"AReplayOfAnEndedGameLeavesItSilent", {M::Start, M::Lost, M::Pause, M::Watch, M::WatchEnd},
     "top run fade hold top run fade hold "},
    {"MutedAReplayIsSilentToo", {M::Start, M::Mute, M::Pause, M::Watch}, "top run hold top "},
};

void PrintTo(const MusicCase& c, std::ostream* out)
{
    *out << c.name;
}

class SoundMusic : public testing::TestWithParam<MusicCase> {};

TEST_P(SoundMusic, FollowsTheGame)
{
    const MusicCase& c = GetParam();
    RecordingOutput output;
    Sound sound(output, effectFor, false);
    CueSink& sink = sound;
    for (Moment moment : c.moments) {
        switch (moment) {
        case M::Start: sound.start(); break;
        case M::Pause: sound.setSilenced(true); break;
        case M::Resume: sound.setSilenced(false); break;
        case M::Mute: sound.setMuted(true); break;
        case M::Unmute: sound.setMuted(false); break;
        case M::Won: sink.cue(Cue::CitySaved); break;
        case M::Lost: sink.cue(Cue::CityFallen); break;
        case M::NewGame: sound.newGame(); break;
        case M::Watch: sound.watchBegun(); break;
        case M::WatchPause: sound.watchPaused(true); break;
        case M::WatchGoOn: sound.watchPaused(false); break;
        case M::WatchWon: sound.watchCue(Cue::CitySaved); break;
        case M::WatchEnd: sound.watchEnded(); break;
        }
    }
    EXPECT_EQ(output.music, c.music);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundMusic, testing::ValuesIn(kMusicCases),
                         [](const testing::TestParamInfo<MusicCase>& info) { return info.param.name; });

TEST(SoundVolumes, PercentsAreGainsSquared)
{
    EXPECT_EQ(gainOf(100), 1.0F);
    EXPECT_EQ(gainOf(0), 0.0F);
    EXPECT_FLOAT_EQ(gainOf(50), 0.25F);
    EXPECT_EQ(gainOf(250), 1.0F);
}

// A tenth of a second at 48 kHz, never silent.
const std::vector<std::int16_t> kEffect(4800, 1000);
// What the server asks for at a time once the stream runs: 100 ms, more than
// it had room for when the effect started, and more than the fake hands out
// in one buffer.
constexpr std::size_t kRequest = 9600;

long nonSilent(std::span<const std::int16_t> samples)
{
    return std::count_if(samples.begin(), samples.end(), [](std::int16_t sample) { return sample != 0; });
}

class PulseStream : public testing::Test {
protected:
    fake_pulse::Server& server = fake_pulse::server();
    std::optional<PulseOutput> output;

    // Connected, the stream ready and corked, as after the game's first frame.
    void SetUp() override
    {
        fake_pulse::reset();
        output.emplace("Zardavi", "zardavi", fake_pulse::library);
        output->connect();
        server.runLoop();
        server.contextBecomes(PA_CONTEXT_READY);
        server.streamBecomes(PA_STREAM_READY);
        ASSERT_TRUE(server.streamHeld());
        ASSERT_TRUE(server.corked());
    }

    // An effect, the server's requests until a second of silence after it
    // has corked the stream, and the next effect.
    void playTwice()
    {
        output->play(kEffect);
        for (std::size_t asked = 0; asked < 2 * 48000 * 2; asked += kRequest)
            server.asks(kRequest);
        output->play(kEffect);
        server.asks(kRequest);
    }
};

TEST_F(PulseStream, TheServersRequestsAreFilledWithoutAllocating)
{
    output->play(kEffect);
    EXPECT_FALSE(server.corked());
    const long before = allocations;
    for (std::size_t asked = 0; asked < 2 * 48000 * 2 && !server.corked(); asked += kRequest)
        server.asks(kRequest);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_TRUE(server.corked()) << "not corked after a second of silence";
    const auto heard = server.heard();
    ASSERT_GE(heard.size(), kEffect.size());
    EXPECT_TRUE(std::equal(kEffect.begin(), kEffect.end(), heard.begin()));
    EXPECT_EQ(nonSilent(heard), static_cast<long>(kEffect.size()));
}

// The music keeps the stream running, rendered as it plays with nothing
// allocated; held, or at no volume, the stream rests again as before.
TEST_F(PulseStream, TheMusicIsRenderedWithoutAllocatingAndRestsWhenHeldOrSilent)
{
    output.emplace("Zardavi", "zardavi", fake_pulse::library, musicScore());
    output->connect();
    server.runLoop();
    server.contextBecomes(PA_CONTEXT_READY);
    server.streamBecomes(PA_STREAM_READY);
    output->setVolumes(gainOf(Settings::kDefaultMusic), 1);
    output->startMusic();
    output->holdMusic(false);
    EXPECT_FALSE(server.corked());
    const long before = allocations;
    for (std::size_t asked = 0; asked < 3 * 48000 * 2; asked += kRequest)
        server.asks(kRequest);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_FALSE(server.corked()) << "corked while the music plays";
    EXPECT_GT(nonSilent(server.heard()), 48000);
    for (const auto rest : {+[](PulseOutput& o) { o.holdMusic(true); },
                            +[](PulseOutput& o) { o.setVolumes(0, 1); }}) {
        rest(*output);
        for (std::size_t asked = 0; asked < 2 * 48000 * 2 && !server.corked(); asked += kRequest)
            server.asks(kRequest);
        EXPECT_TRUE(server.corked()) << "not at rest a second after the music fell silent";
        output->setVolumes(gainOf(Settings::kDefaultMusic), 1);
        output->holdMusic(false);
        EXPECT_FALSE(server.corked()) << "the music did not wake the stream";
    }
}

struct Refusal {
    const char* name;
    std::optional<fake_pulse::Call> call;
};

void PrintTo(const Refusal& r, std::ostream* out)
{
    *out << r.name;
}

class RefusingStream : public PulseStream, public testing::WithParamInterface<Refusal> {};

// However often the stream refuses, the player reads one line, and the
// stream is let go of, so that a later effect connects again instead of
// sounding into a stream that has fallen silent for good.
TEST_P(RefusingStream, IsOneLineAndTheStreamLetGo)
{
    const Refusal& r = GetParam();
    if (r.call)
        server.refuse(*r.call);
    testing::internal::CaptureStderr();
    playTwice();
    server.runLoop();
    const std::string said = testing::internal::GetCapturedStderr();
    if (!r.call) {
        EXPECT_EQ(said, "");
        EXPECT_TRUE(server.streamHeld());
        EXPECT_EQ(nonSilent(server.heard()), static_cast<long>(2 * kEffect.size()));
        return;
    }
    EXPECT_EQ(said, "zardavi: nem szól a hang, a játék hang nélkül megy tovább (no sound: Bad state)\n");
    EXPECT_FALSE(server.streamHeld());
}

using fake_pulse::Call;
const Refusal kRefusals[] = {
    {"NothingRefused", std::nullopt},
    {"Uncorking", Call::Uncork},
    {"TheWritableSize", Call::WritableSize},
    {"ABufferToWriteInto", Call::BeginWrite},
    {"TheSamples", Call::Write},
    {"StartingPlayback", Call::Trigger},
    {"CorkingInSilence", Call::Cork},
    {"DroppingTheSilence", Call::Flush},
};

INSTANTIATE_TEST_SUITE_P(Calls, RefusingStream, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(PulseStream, SamplesRefusedMidEffectAreOneLine)
{
    output->play(kEffect);
    server.asks(kRequest);
    server.refuse(fake_pulse::Call::Write);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i)
        server.asks(kRequest);
    output->play(kEffect);
    server.runLoop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zardavi: nem szól a hang, a játék hang nélkül megy tovább (no sound: Bad state)\n");
    EXPECT_FALSE(server.streamHeld());
}

// Without libpulse on the system the game plays on silently: one line, and
// the library is not looked for again at every effect.
TEST(PulseLibraryMissing, IsOneLineAndNoSecondLook)
{
    static int looks = 0;
    looks = 0;
    PulseOutput output("Zardavi", "zardavi", [](std::string& problem) -> const PulseLibrary* {
        ++looks;
        problem = "libpulse.so.0: cannot open shared object file";
        return nullptr;
    });
    testing::internal::CaptureStderr();
    output.connect();
    output.play(kEffect);
    output.connect();
    output.play(kEffect);
    output.stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zardavi: nem szól a hang, a játék hang nélkül megy tovább (no sound: libpulse.so.0: cannot open shared "
              "object file)\n");
    EXPECT_EQ(looks, 1);
}

} // namespace
} // namespace zardavi
