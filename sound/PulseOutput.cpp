#include "sound/PulseOutput.h"

#include "text/Translation.h"

#include "sound/PulseLibrary.h"
#include "sound/Score.h"

#include <algorithm>
#include <cstdio>

namespace zardavi {
namespace {

// The library once the first connection has loaded it; every call below is
// made after that.
const PulseLibrary* pulse = nullptr;

constexpr pa_sample_spec kSpec{PA_SAMPLE_S16NE, 48000, 1};
// What the server holds ahead of the speaker, and how much of it it asks
// for at a time: a new effect waits at most this long behind what was
// written before it. While the music plays the stream never rests, and each
// request is a wake-up of the sound thread: 10 ms a request keeps them to
// a hundred a second, with 30 ms still in hand when one comes late (20 ms
// were not always enough with every other core of the machine busy).
constexpr pa_usec_t kBufferMicros = 40000;
constexpr pa_usec_t kRequestMicros = 10000;

// Whether the server could be asked at all; its answer is not waited for.
bool asked(pa_operation* operation)
{
    if (!operation)
        return false;
    pulse->pa_operation_unref(operation);
    return true;
}

// Holds the main loop's lock: the sound thread lets go of it while it waits.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pulse->pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pulse->pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Said once, whatever ends the sound: the game goes on without it.
std::string noSound(std::string_view why)
{
    return withArguments(translated("PulseOutput", "nem szól a hang, a játék hang nélkül megy tovább (no sound: %1)"), {why});
}

} // namespace

PulseOutput::PulseOutput(std::string appName, std::string iconName, LoadPulse load, std::string_view score)
    : appName_(std::move(appName))
    , iconName_(std::move(iconName))
    , load_(load)
{
    if (score.empty())
        return;
    // Read on the game's thread, before the sound thread is there: the
    // notes are all the music allocates.
    auto read = readScore(score);
    if (const auto* why = std::get_if<std::string>(&read))
        std::fprintf(stderr, "zardavi: %s\n",
                     withArguments(translated("PulseOutput", "a zene nem szól, a kotta hibás (no music: %1)"), {*why})
                         .c_str());
    else
        mixer_.setScore(std::get<Score>(std::move(read)));
}

PulseOutput::~PulseOutput()
{
    if (!loop_)
        return;
    pulse->pa_threaded_mainloop_stop(loop_);
    closeConnection();
    pulse->pa_threaded_mainloop_free(loop_);
}

void PulseOutput::connect()
{
    if (loop_ || libraryMissing_)
        return;
    std::string problem;
    pulse = load_(problem);
    if (!pulse) {
        // Without the library no later try would do better.
        std::fprintf(stderr, "zardavi: %s\n", noSound(problem).c_str());
        said_ = true;
        libraryMissing_ = true;
        return;
    }
    loop_ = pulse->pa_threaded_mainloop_new();
    if (!loop_ || pulse->pa_threaded_mainloop_start(loop_) < 0) {
        std::fprintf(stderr, "zardavi: %s\n",
                     translated("PulseOutput", "nem szól a hang, a játék hang nélkül megy tovább (no sound thread)")
                         .c_str());
        said_ = true;
        if (loop_)
            pulse->pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    Locked locked(loop_);
    requestConnection();
}

void PulseOutput::requestConnection()
{
    link_ = Link::Connecting;
    lastTry_ = std::chrono::steady_clock::now();
    // Even reading the client's configuration is left to the sound thread.
    pulse->pa_mainloop_api_once(
        pulse->pa_threaded_mainloop_get_api(loop_), [](pa_mainloop_api*, void* self) { connectInLoop(self); }, this);
}

void PulseOutput::play(std::span<const std::int16_t> sound)
{
    if (!loop_ || sound.empty())
        return;
    Locked locked(loop_);
    switch (link_) {
    case Link::Ready:
        // Added before uncorking, which renders at once.
        mixer_.play(sound);
        if (corked_)
            uncork();
        break;
    case Link::Connecting:
        // Starts once the stream is ready.
        mixer_.play(sound);
        break;
    case Link::None:
        // Too soon after the last attempt began, the effect is dropped rather than kept to sound
        // late.
        if (std::chrono::steady_clock::now() - lastTry_ < kRetryAfter)
            break;
        mixer_.play(sound);
        requestConnection();
        break;
    }
}

void PulseOutput::stop()
{
    if (!loop_)
        return;
    Locked locked(loop_);
    // Samples already written to the server are not called back; the stream runs on with silence
    // until the mixer is idle.
    mixer_.stop();
}

template <typename Change>
void PulseOutput::changeMixer(const Change& change)
{
    // Before the first connection the sound thread is not there to race.
    if (!loop_) {
        change(mixer_);
        return;
    }
    Locked locked(loop_);
    change(mixer_);
    if (link_ == Link::Ready && corked_ && mixer_.sounding())
        uncork();
}

void PulseOutput::startMusic()
{
    changeMixer([](Mixer& mixer) { mixer.music().restart(); });
}

void PulseOutput::holdMusic(bool held)
{
    changeMixer([held](Mixer& mixer) { mixer.music().setHeld(held); });
}

void PulseOutput::fadeOutMusic()
{
    changeMixer([](Mixer& mixer) { mixer.music().fadeOut(); });
}

void PulseOutput::setVolumes(float music, float effects)
{
    changeMixer([music, effects](Mixer& mixer) {
        mixer.music().setVolume(music);
        mixer.setEffectsGain(effects);
    });
}

void PulseOutput::connectInLoop(void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    output.closeConnection();
    pa_proplist* properties = pulse->pa_proplist_new();
    pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, output.appName_.c_str());
    pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, output.iconName_.c_str());
    pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, output.iconName_.c_str());
    pulse->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    output.context_ = pulse->pa_context_new_with_proplist(pulse->pa_threaded_mainloop_get_api(output.loop_),
                                                          output.appName_.c_str(), properties);
    pulse->pa_proplist_free(properties);
    if (!output.context_) {
        output.lose("no context");
        return;
    }
    pulse->pa_context_set_state_callback(output.context_, contextChanged, self);
    // Never start a server of our own: no server means no sound.
    if (pulse->pa_context_connect(output.context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        output.lose(pulse->pa_strerror(pulse->pa_context_errno(output.context_)));
}

void PulseOutput::contextChanged(pa_context* context, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    switch (pulse->pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        output.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output.lose(pulse->pa_strerror(pulse->pa_context_errno(context)));
        break;
    default:
        break;
    }
}

void PulseOutput::openStream()
{
    pa_proplist* properties = pulse->pa_proplist_new();
    pulse->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, iconName_.c_str());
    stream_ = pulse->pa_stream_new_with_proplist(context_, appName_.c_str(), &kSpec, nullptr, properties);
    pulse->pa_proplist_free(properties);
    if (!stream_) {
        lose(pulse->pa_strerror(pulse->pa_context_errno(context_)));
        return;
    }
    pulse->pa_stream_set_state_callback(stream_, streamChanged, this);
    pulse->pa_stream_set_write_callback(stream_, writeRequested, this);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pulse->pa_usec_to_bytes(kBufferMicros, &kSpec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(pulse->pa_usec_to_bytes(kRequestMicros, &kSpec));
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    // Corked until the first effect: a connected game that makes no sound
    // costs the server and the sound thread nothing.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    corked_ = true;
    if (pulse->pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        lose(pulse->pa_strerror(pulse->pa_context_errno(context_)));
}

void PulseOutput::streamChanged(pa_stream* stream, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    switch (pulse->pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output.link_ = Link::Ready;
        output.said_ = false;
        if (output.mixer_.sounding())
            output.uncork();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output.lose(pulse->pa_strerror(pulse->pa_context_errno(output.context_)));
        break;
    default:
        break;
    }
}

void PulseOutput::writeRequested(pa_stream*, std::size_t bytes, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    // Answering while corked would queue silence ahead of the next effect.
    if (!output.corked_)
        output.write(bytes);
}

bool PulseOutput::write(std::size_t bytes)
{
    // Rendered straight into the stream's own buffer: the sound thread
    // allocates nothing while an effect sounds, and nothing is copied.
    while (bytes >= sizeof(std::int16_t)) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pulse->pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
            return streamFailed();
        size -= size % sizeof(std::int16_t);
        if (size == 0) {
            pulse->pa_stream_cancel_write(stream_);
            break;
        }
        mixer_.render(std::span(static_cast<std::int16_t*>(data), size / sizeof(std::int16_t)));
        if (pulse->pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return streamFailed();
        bytes -= std::min(bytes, size);
    }
    if (mixer_.idle()) {
        // The buffer holds only silence now: dropped, so that the next effect
        // is not queued behind it.
        corked_ = true;
        if (!asked(pulse->pa_stream_cork(stream_, 1, nullptr, nullptr))
            || !asked(pulse->pa_stream_flush(stream_, nullptr, nullptr)))
            return streamFailed();
    }
    return true;
}

void PulseOutput::uncork()
{
    corked_ = false;
    if (!asked(pulse->pa_stream_cork(stream_, 0, nullptr, nullptr))) {
        streamFailed();
        return;
    }
    const std::size_t writable = pulse->pa_stream_writable_size(stream_);
    if (writable == static_cast<std::size_t>(-1)) {
        streamFailed();
        return;
    }
    // Plays what is there without waiting for the buffer to fill.
    if (write(writable) && !asked(pulse->pa_stream_trigger(stream_, nullptr, nullptr)))
        streamFailed();
}

bool PulseOutput::streamFailed()
{
    lose(pulse->pa_strerror(pulse->pa_context_errno(context_)));
    return false;
}

void PulseOutput::lose(const char* why)
{
    if (!said_)
        std::fprintf(stderr, "zardavi: %s\n", noSound(why).c_str());
    said_ = true;
    mixer_.stop();
    link_ = Link::None;
    if (stream_) {
        pulse->pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse->pa_stream_set_write_callback(stream_, nullptr, nullptr);
    }
    if (context_)
        pulse->pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse->pa_mainloop_api_once(
        pulse->pa_threaded_mainloop_get_api(loop_),
        [](pa_mainloop_api*, void* self) {
            auto& output = *static_cast<PulseOutput*>(self);
            // Unless a new connection has begun, which closed this one first.
            if (output.link_ == Link::None)
                output.closeConnection();
        },
        this);
}

void PulseOutput::closeConnection()
{
    corked_ = true;
    if (stream_) {
        pulse->pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse->pa_stream_set_write_callback(stream_, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pulse->pa_stream_get_state(stream_)))
            pulse->pa_stream_disconnect(stream_);
        pulse->pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pulse->pa_context_set_state_callback(context_, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pulse->pa_context_get_state(context_)))
            pulse->pa_context_disconnect(context_);
        pulse->pa_context_unref(context_);
        context_ = nullptr;
    }
}

} // namespace zardavi
