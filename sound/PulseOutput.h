// The mixer's stream played through the desktop's sound server (PulseAudio,
// or PipeWire's PulseAudio service), with libpulse's threaded main loop.
//
// Why a thread of libpulse's own rather than its main loop inside Qt's: the
// server asks for samples on its own schedule, every few milliseconds while
// an effect sounds, and a game thread busy painting a frame would answer
// late and stutter; the thread also keeps every wait on the server off the
// game's thread. The game's thread only takes the main loop's lock for as
// long as it takes to start an effect: the loop releases it while it waits.
//
// While the music plays the stream runs; it is the mixer's too, so the
// music's changes take the same lock as an effect.
//
// After about a second of silence the stream is corked and its buffer
// dropped: the server asks for nothing more and the thread sleeps until the
// next effect. No server, a refused connection, one that goes away or a
// stream that refuses samples: the effects are dropped, one line goes to
// standard error, and the next effect at least a few seconds after the last
// try connects again.
#pragma once

#include "sound/EffectOutput.h"
#include "sound/Mixer.h"
#include "sound/PulseLibrary.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zardavi {

class PulseOutput final : public EffectOutput {
public:
    static constexpr std::chrono::seconds kRetryAfter{3};

    // Names the stream for the desktop's volume control; connects nothing,
    // and loads the library (through LOAD) only at the first connection.
    // SCORE is the music's text (sound/Score.h), read at once: a fault in
    // it is one line on standard error, and no music.
    PulseOutput(std::string appName, std::string iconName, LoadPulse load = loadSystemPulse,
                std::string_view score = {});
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts the sound thread and the first connection, and returns at once.
    void connect() override;
    // Starts an effect (see Mixer::play) as soon as the server takes it.
    void play(std::span<const std::int16_t> sound) override;
    // Silences every sounding effect.
    void stop() override;
    void startMusic() override;
    void holdMusic(bool held) override;
    void fadeOutMusic() override;
    void setVolumes(float music, float effects) override;

private:
    static void connectInLoop(void* self);
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writeRequested(pa_stream* stream, std::size_t bytes, void* self);

    // With the loop's lock, as every member below.
    void requestConnection();
    void openStream();
    // The connection failed or went away: its effects are dropped at once,
    // the connection itself later, outside libpulse's callback.
    void lose(const char* why);
    void closeConnection();
    // False when the stream refused it and is lost.
    bool write(std::size_t bytes);
    void uncork();
    // Runs `change` on the mixer, with the loop's lock once there is a loop,
    // and wakes the stream if the mixer now has something to say.
    template <typename Change>
    void changeMixer(const Change& change);
    // A stream call was refused: the stream is as good as gone, and one left
    // unfed or still corked would fall silent for good, so it is lost like a
    // connection that went away. Always false.
    bool streamFailed();

    std::string appName_;
    std::string iconName_;
    LoadPulse load_;
    bool libraryMissing_ = false;
    Mixer mixer_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    enum class Link { None, Connecting, Ready };
    Link link_ = Link::None;
    bool corked_ = true;
    bool said_ = false;
    std::chrono::steady_clock::time_point lastTry_{};
};

} // namespace zardavi
