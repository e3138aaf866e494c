// A sound server inside the test program. The calls PulseOutput makes on
// libpulse's threaded main loop, context and stream are defined here and
// handed to it as its library (fake_pulse::library), so that it talks to this
// instead of a server, on the test's own thread; the library's helpers
// (property lists, error texts, sizes) stay the real ones. The test plays the server's part: it says when the
// connection and the stream are ready, asks for samples, and may refuse a
// call from some moment on, as a server going wrong would.
//
// This defines the library's functions themselves: include it in one file of
// a test program only.
#pragma once

#include "sound/PulseLibrary.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zardavi::fake_pulse {

// The stream calls a test may have refused.
enum class Call { BeginWrite, Write, Uncork, Cork, Flush, Trigger, WritableSize };

struct Server {
    // The test's side.

    // Every call of this kind from now on fails, as on a stream gone bad.
    void refuse(Call call) { refused_ = call; }
    // What pa_stream_writable_size answers.
    void setWritable(std::size_t bytes) { writable_ = bytes; }

    // The sound thread's turn: runs what was handed to it to run once.
    void runLoop()
    {
        while (!queued_.empty()) {
            const auto [run, data] = queued_.front();
            queued_.erase(queued_.begin());
            run(&api_, data);
        }
    }
    void contextBecomes(pa_context_state_t state)
    {
        contextState_ = state;
        if (contextChanged_)
            contextChanged_(context(), contextData_);
    }
    void streamBecomes(pa_stream_state_t state)
    {
        streamState_ = state;
        if (streamChanged_)
            streamChanged_(stream(), streamData_);
    }
    // The server asks for this many bytes of samples.
    void asks(std::size_t bytes)
    {
        if (writeRequested_)
            writeRequested_(stream(), bytes, writeData_);
    }

    // The samples written so far, up to a few seconds' worth.
    std::span<const std::int16_t> heard() const { return std::span(heard_).first(heardCount_); }
    bool corked() const { return corked_; }
    // The stream exists and has not been let go of.
    bool streamHeld() const { return streamHeld_; }

    // The library's side, kept by its calls below.

    pa_context* context() { return reinterpret_cast<pa_context*>(&contextTag_); }
    pa_stream* stream() { return reinterpret_cast<pa_stream*>(&streamTag_); }
    pa_operation* operation() { return reinterpret_cast<pa_operation*>(&operationTag_); }

    // False, with the context's error set, when the test refused the call.
    bool allows(Call call)
    {
        if (refused_ != call)
            return true;
        error_ = PA_ERR_BADSTATE;
        return false;
    }
    pa_operation* operationUnless(Call call) { return allows(call) ? operation() : nullptr; }

    std::optional<Call> refused_;
    std::size_t writable_ = 1920;
    int error_ = PA_OK;

    pa_mainloop_api api_{};
    std::vector<std::pair<void (*)(pa_mainloop_api*, void*), void*>> queued_;
    char contextTag_ = 0, streamTag_ = 0, operationTag_ = 0, loopTag_ = 0;
    pa_context_state_t contextState_ = PA_CONTEXT_UNCONNECTED;
    pa_context_notify_cb_t contextChanged_ = nullptr;
    void* contextData_ = nullptr;
    pa_stream_state_t streamState_ = PA_STREAM_UNCONNECTED;
    pa_stream_notify_cb_t streamChanged_ = nullptr;
    void* streamData_ = nullptr;
    pa_stream_request_cb_t writeRequested_ = nullptr;
    void* writeData_ = nullptr;
    bool streamHeld_ = false;
    bool corked_ = true;

    // Handed out by pa_stream_begin_write: smaller than some requests, so
    // that a request takes more than one buffer.
    std::array<std::int16_t, 2048> buffer_{};
    std::array<std::int16_t, 4 * 48000> heard_{};
    std::size_t heardCount_ = 0;
};

inline Server& server()
{
    static Server instance;
    return instance;
}

// A server as if the program had just started.
inline void reset()
{
    server() = Server{};
}

} // namespace zardavi::fake_pulse

namespace {
using zardavi::fake_pulse::Call;
zardavi::fake_pulse::Server& fake()
{
    return zardavi::fake_pulse::server();
}
} // namespace

extern "C" {

pa_threaded_mainloop* pa_threaded_mainloop_new(void)
{
    return reinterpret_cast<pa_threaded_mainloop*>(&fake().loopTag_);
}
int pa_threaded_mainloop_start(pa_threaded_mainloop*)
{
    return 0;
}
void pa_threaded_mainloop_stop(pa_threaded_mainloop*) {}
void pa_threaded_mainloop_free(pa_threaded_mainloop*) {}
// One thread: the test's, so the lock guards nothing.
void pa_threaded_mainloop_lock(pa_threaded_mainloop*) {}
void pa_threaded_mainloop_unlock(pa_threaded_mainloop*) {}
pa_mainloop_api* pa_threaded_mainloop_get_api(pa_threaded_mainloop*)
{
    return &fake().api_;
}
void pa_mainloop_api_once(pa_mainloop_api*, void (*callback)(pa_mainloop_api*, void*), void* userdata)
{
    fake().queued_.emplace_back(callback, userdata);
}

pa_context* pa_context_new_with_proplist(pa_mainloop_api*, const char*, const pa_proplist*)
{
    return fake().context();
}
void pa_context_set_state_callback(pa_context*, pa_context_notify_cb_t cb, void* userdata)
{
    fake().contextChanged_ = cb;
    fake().contextData_ = userdata;
}
int pa_context_connect(pa_context*, const char*, pa_context_flags_t, const pa_spawn_api*)
{
    fake().contextState_ = PA_CONTEXT_CONNECTING;
    return 0;
}
pa_context_state_t pa_context_get_state(const pa_context*)
{
    return fake().contextState_;
}
int pa_context_errno(const pa_context*)
{
    return fake().error_;
}
void pa_context_disconnect(pa_context*)
{
    fake().contextState_ = PA_CONTEXT_TERMINATED;
}
void pa_context_unref(pa_context*) {}

pa_stream* pa_stream_new_with_proplist(pa_context*, const char*, const pa_sample_spec*, const pa_channel_map*,
                                       pa_proplist*)
{
    fake().streamHeld_ = true;
    return fake().stream();
}
void pa_stream_set_state_callback(pa_stream*, pa_stream_notify_cb_t cb, void* userdata)
{
    fake().streamChanged_ = cb;
    fake().streamData_ = userdata;
}
void pa_stream_set_write_callback(pa_stream*, pa_stream_request_cb_t cb, void* userdata)
{
    fake().writeRequested_ = cb;
    fake().writeData_ = userdata;
}
int pa_stream_connect_playback(pa_stream*, const char*, const pa_buffer_attr*, pa_stream_flags_t flags,
                               const pa_cvolume*, pa_stream*)
{
    fake().corked_ = (flags & PA_STREAM_START_CORKED) != 0;
    fake().streamState_ = PA_STREAM_CREATING;
    return 0;
}
pa_stream_state_t pa_stream_get_state(const pa_stream*)
{
    return fake().streamState_;
}
int pa_stream_disconnect(pa_stream*)
{
    fake().streamState_ = PA_STREAM_TERMINATED;
    return 0;
}
void pa_stream_unref(pa_stream*)
{
    fake().streamHeld_ = false;
}

int pa_stream_begin_write(pa_stream*, void** data, size_t* nbytes)
{
    auto& s = fake();
    if (!s.allows(Call::BeginWrite))
        return -PA_ERR_BADSTATE;
    *data = s.buffer_.data();
    *nbytes = std::min(*nbytes, sizeof(s.buffer_));
    return 0;
}
int pa_stream_cancel_write(pa_stream*)
{
    return 0;
}
int pa_stream_write(pa_stream*, const void* data, size_t nbytes, pa_free_cb_t, int64_t, pa_seek_mode_t)
{
    auto& s = fake();
    if (!s.allows(Call::Write))
        return -PA_ERR_BADSTATE;
    const std::size_t samples = std::min(nbytes / sizeof(std::int16_t), s.heard_.size() - s.heardCount_);
    std::memcpy(s.heard_.data() + s.heardCount_, data, samples * sizeof(std::int16_t));
    s.heardCount_ += samples;
    return 0;
}
size_t pa_stream_writable_size(const pa_stream*)
{
    auto& s = fake();
    return s.allows(Call::WritableSize) ? s.writable_ : static_cast<size_t>(-1);
}
pa_operation* pa_stream_cork(pa_stream*, int b, pa_stream_success_cb_t, void*)
{
    auto& s = fake();
    if (!s.allows(b ? Call::Cork : Call::Uncork))
        return nullptr;
    s.corked_ = b != 0;
    return s.operation();
}
pa_operation* pa_stream_flush(pa_stream*, pa_stream_success_cb_t, void*)
{
    return fake().operationUnless(Call::Flush);
}
pa_operation* pa_stream_trigger(pa_stream*, pa_stream_success_cb_t, void*)
{
    return fake().operationUnless(Call::Trigger);
}
void pa_operation_unref(pa_operation*) {}

} // extern "C"

namespace zardavi::fake_pulse {

// The library as PulseOutput loads it: the calls above, and the real helpers.
inline const PulseLibrary* library(std::string&)
{
    static const PulseLibrary calls = [] {
        PulseLibrary found;
#define ZARDAVI_FAKE(name) found.name = &::name;
        ZARDAVI_PULSE_FUNCTIONS(ZARDAVI_FAKE)
#undef ZARDAVI_FAKE
        return found;
    }();
    return &calls;
}

} // namespace zardavi::fake_pulse
