// What recording a game costs: a long game on the replay bed (steering,
// launches, pauses) for its events a second of game time, and the recorder
// alone for its time an event; together the share of one core the record
// takes while a game runs. It adds no timer, so no wake-up (the wake-ups
// benchmark counts those).
//   zardavi-bench-record
#include "game/Unit1.h"
#include "session/GameRecorder.h"
#include "tests/bed/ReplayBed.h"

#include <chrono>
#include <cstdio>
#include <random>

int main()
{
    // A game of ten minutes' play as a restless player plays it.
    zardavi::ReplayBed bed(20270102);
    std::mt19937 random(7);
    const char* keys[] = {"Left", "Right", "Space", "Up", "Down"};
    for (int step = 0; step < 6000; ++step) {
        bed.advance(100);
        if (random() % 3 == 0)
            bed.pressKey(keys[random() % 5]);
        if (random() % 50 == 0)
            bed.type(U'f');
        if (bed.records().size() > 0 || bed.closed())
            break;
    }
    // The game as far as it went: to its end, or the ten minutes.
    const bool ended = !bed.records().empty();
    const std::size_t events = ended ? bed.records()[0].record.events.size() : bed.session().eventsRecorded();
    const double gameSeconds = static_cast<double>(ended ? bed.records()[0].record.recorded : bed.now()) / 1e6;

    // The recorder alone, event after event, with its checks once a second.
    zardavi::GameRecorder recorder;
    constexpr int kEvents = 1'000'000;
    const auto started = std::chrono::steady_clock::now();
    recorder.begin(0);
    for (int n = 0; n < kEvents; ++n) {
        const zardavi::Micros at = n * 10'000LL;
        recorder.event(at, zardavi::RecordedEvent::Kind::Wake);
        recorder.reading(static_cast<std::uint64_t>(n));
        recorder.afterEvent(at, bed.game());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double perEvent = seconds / kEvents;
    const double perSecond = static_cast<double>(events) / gameSeconds;
    std::printf("| Recording | Figure |\n|---|---|\n");
    std::printf("| Events recorded a second of play (a game of %.0f s) | %.1f |\n", gameSeconds, perSecond);
    std::printf("| Time to record an event, its reading and its share of the checks | %.0f ns |\n", perEvent * 1e9);
    std::printf("| Share of one core the record takes while the game runs | %.4f %% |\n", 100 * perEvent * perSecond);
    return 0;
}
