// How many replays of starved games depart: games on the machine's own
// clock, many sessions at once in one thread, each waking at its timers'
// moments and played by a restless hand (steering, launches, the arrows,
// pauses, the information window, F2, then q), so that while one handles
// an event the others' ticks fall due and go late; run it on a core shared
// with busy loops (bench/starved does) and each loses its core in the
// middle of events too. Every record of every game is played back, and
// the ones that depart are counted; beside them, how late the wake-ups
// were, which says how starved the games were.
//   zardavi-bench-starved [GAMES [AT-ONCE [SECONDS-A-GAME]]]
#include "game/NoCues.h"
#include "time/FailureSink.h"
#include "session/GameSession.h"
#include "records/Playback.h"
#include "session/SilentFrontEnd.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using zardavi::Micros;

constexpr Micros kLate = 1000;

void sleepUntil(Micros at)
{
    timespec when{static_cast<time_t>(at / 1'000'000), static_cast<long>(at % 1'000'000) * 1000};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

struct Failures final : zardavi::FailureSink {
    int count = 0;
    void report(const std::string&) override { ++count; }
};

// One game and the hand that plays it; its records as the session hands
// them on.
class Game final : zardavi::SilentFrontEnd {
public:
    Game(unsigned handNumber, Micros now, Micros length, Failures& failures)
        : hand_(handNumber)
        , ends_(now + length)
        , nextInput_(now + pause())
        , session_(zardavi::GameSession::make(
              {.wallClock = clock_, .counter = counter_, .frontEnd = *this, .failures = failures, .cues = zardavi::noCues()}))
    {
        session_->windowShown(false);
    }

    bool over() const { return session_->closed(); }
    Micros nextMoment() const
    {
        const auto wake = session_->nextWake();
        return wake ? std::min(*wake, nextInput_) : nextInput_;
    }
    const std::vector<zardavi::GameRecord>& records() const { return records_; }

    // Whatever is due at `now`: a wake-up (returns how late it came), an
    // input, or both.
    std::optional<Micros> act(Micros now)
    {
        std::optional<Micros> late;
        if (const auto wake = session_->nextWake(); wake && *wake <= now) {
            late = now - *wake;
            session_->wake();
        }
        if (nextInput_ <= now && !over()) {
            input(now);
            nextInput_ = now + pause();
        }
        return late;
    }

private:
    Micros pause() { return 30'000 + static_cast<Micros>(hand_() % 250'000); }
    void gameRecorded(const zardavi::GameRecord& record) override { records_.push_back(record); }

    void input(Micros now)
    {
        zardavi::GameSession& s = *session_;
        if (s.infoShown()) {
            s.infoWindowClosed();
            return;
        }
        if (now >= ends_) {
            s.typed(U"q");
            return;
        }
        const unsigned what = hand_() % 100;
        static const char* kKeys[] = {"Left", "Right", "Up", "Down", "Space"};
        if (what < 60) {
            const char32_t typed[] = {U"wasdf"[hand_() % 5], 0};
            s.typed(typed);
        } else if (what < 80) {
            s.keyPressed(kKeys[hand_() % 5], hand_() % 3 == 0, U"");
        } else if (what < 90) {
            s.keyPressed("P", false, U"p");
        } else if (what < 95) {
            s.typed(U"i");
        } else {
            s.keyPressed("F2", false, U"");
        }
    }

    zardavi::SteadyClock clock_;
    zardavi::SteadyCounter counter_;
    // The hand's choices of what to press and when.
    std::mt19937 hand_;
    Micros ends_;
    Micros nextInput_;
    std::vector<zardavi::GameRecord> records_;
    std::unique_ptr<zardavi::GameSession> session_;
};

bool departs(const zardavi::GameRecord& record)
{
    zardavi::SilentFrontEnd watcher;
    Failures failures;
    zardavi::Playback playback(record, watcher, failures, zardavi::noCues());
    while (!playback.over())
        playback.step();
    return playback.departure().has_value();
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int atOnce = argc > 2 ? std::atoi(argv[2]) : 25;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 2.0;
    const auto length = static_cast<Micros>(seconds * 1e6);
    const zardavi::SteadyClock clock;
    Failures failures;

    std::vector<std::unique_ptr<Game>> playing;
    int started = 0, records = 0, departed = 0;
    long wakeUps = 0, lateWakeUps = 0;
    Micros latest = 0;
    while (started < games || !playing.empty()) {
        while (started < games && static_cast<int>(playing.size()) < atOnce)
            playing.push_back(std::make_unique<Game>(static_cast<unsigned>(++started), clock.now(), length, failures));
        Micros next = playing.front()->nextMoment();
        for (const auto& game : playing)
            next = std::min(next, game->nextMoment());
        sleepUntil(next);
        for (const auto& game : playing) {
            const Micros now = clock.now();
            if (game->nextMoment() > now)
                continue;
            if (const auto late = game->act(now)) {
                ++wakeUps;
                lateWakeUps += *late > kLate;
                latest = std::max(latest, *late);
            }
        }
        for (auto it = playing.begin(); it != playing.end();) {
            if (!(*it)->over()) {
                ++it;
                continue;
            }
            for (const zardavi::GameRecord& record : (*it)->records()) {
                ++records;
                departed += departs(record);
            }
            it = playing.erase(it);
        }
    }
    std::printf("| Starved games | Figure |\n|---|---|\n");
    std::printf("| Games played (%d at once, %.1f s each) | %d |\n", atOnce, seconds, games);
    std::printf("| Records played back (a game and each game after an F2) | %d |\n", records);
    std::printf("| Wake-ups more than 1 ms late | %.1f %% of %ld (the latest %.1f ms) |\n",
                wakeUps ? 100.0 * static_cast<double>(lateWakeUps) / static_cast<double>(wakeUps) : 0.0, wakeUps,
                static_cast<double>(latest) / 1000);
    std::printf("| Failures escaping a handler | %d |\n", failures.count);
    std::printf("| Records that depart when played back (goal: none) | %d |\n", departed);
    return 0;
}
