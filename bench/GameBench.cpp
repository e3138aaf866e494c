// zardavi-bench: the real game (Qt driver, real view, real time) with probes
// on its ticks and paints. It waits for the first frame, lets the enemy fly
// alone for a while, then hands the plane to a scripted pilot who steers and
// launches, and prints what it measured as "key value" lines.
//   zardavi-bench [IDLE-SECONDS [PLAY-SECONDS [every-tick]]]
//     every-tick: no tick is held back, for comparison
//   zardavi-bench --spawn PROGRAM ARGS...   (start PROGRAM with the start-up clock)
// With ZARDAVI_BENCH_FULLSCREEN set the game starts in full screen.
#include "desktop/Display.h"
#include "app/QtShell.h"
#include "bench/Pilot.h"
#include "bench/Probe.h"
#include "game/Unit1.h"
#include "screen/Fonts.h"

#include <QApplication>
#include <QPaintEvent>
#include <QProgressBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace zardavi::bench {
namespace {

// Intervals between ticks of one timer, as ratios to what the timer service
// promises under its floor.
struct TickLog {
    std::vector<double> ratios;
    std::vector<double> intervals;
    double idealTotal = 0;
    std::int64_t previous = -1;
    double expectedMs = 0;

    void tick(std::int64_t now)
    {
        if (previous >= 0 && expectedMs > 0) {
            const double ms = double(now - previous) / 1e6;
            intervals.push_back(ms);
            ratios.push_back(ms / expectedMs);
            idealTotal += expectedMs;
        }
        previous = now;
    }
    double total() const { return std::accumulate(intervals.begin(), intervals.end(), 0.0); }
    double meanInterval() const { return intervals.empty() ? 0 : total() / double(intervals.size()); }
    double meanIdeal() const { return intervals.empty() ? 0 : idealTotal / double(intervals.size()); }
    // The pace: how long the ticks took against how long they should have.
    double paceRatio() const { return idealTotal > 0 ? total() / idealTotal : 0; }
    // What the timer promises for the next interval, once its handler has
    // chosen it.
    void expect(int interval) { expectedMs = interval < 10 ? 10.0 : double(interval); }
    void restart() { previous = -1; }
};

// Times every paint of the widgets it watches and sums the area painted.
class PaintLog : public QObject {
public:
    bool recording = false;
    std::vector<double> micros;
    double area = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !recording)
            return false;
        const auto* paint = static_cast<QPaintEvent*>(event);
        for (const QRect& r : paint->region())
            area += double(r.width()) * r.height();
        const std::int64_t start = monotonicNanos();
        static_cast<QObject*>(watched)->event(event);
        micros.push_back(double(monotonicNanos() - start) / 1e3);
        return true;
    }
};

// CPU and wall time summed over the stretches of play in which a condition
// held. The clocks are read only when the condition changes: reading the CPU
// time on every tick would itself cost a visible share.
struct Stretches {
    std::int64_t cpu = 0;
    std::int64_t wall = 0;
    std::int64_t startCpu = 0;
    std::int64_t startWall = 0;
    bool inside = false;

    void sample(bool holds)
    {
        if (holds == inside)
            return;
        const std::int64_t nowCpu = cpuMicros();
        const std::int64_t nowWall = monotonicNanos() / 1000;
        if (inside) {
            cpu += nowCpu - startCpu;
            wall += nowWall - startWall;
        } else {
            startCpu = nowCpu;
            startWall = nowWall;
        }
        inside = holds;
    }
    void finish() { sample(false); }
    double share() const { return wall > 0 ? double(cpu) / double(wall) : 0; }
};

struct Span {
    std::int64_t wall = 0;
    std::int64_t cpu = 0;
    void begin()
    {
        wall = monotonicNanos();
        cpu = cpuMicros();
    }
    double cpuShare() const { return double(cpuMicros() - cpu) / (double(monotonicNanos() - wall) / 1e3); }
    double seconds() const { return double(monotonicNanos() - wall) / 1e9; }
};

int run(int argc, char* argv[], DisplayCheck& display)
{
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int playSeconds = argc > 2 ? std::atoi(argv[2]) : 20;
    prepareQtEnvironment();
    useOnlyEmbeddedFonts();
    QApplication application(argc, argv);
    display.release();
    loadEmbeddedFonts();
    const bool fullScreen = qEnvironmentVariableIsSet("ZARDAVI_BENCH_FULLSCREEN");
    QtShell shell;
    TForm1& game = shell.session().game();
    if (argc > 3 && std::string(argv[3]) == "every-tick")
        game.Timer1.setHeldBackWhile(nullptr);

    TickLog enemyTicks, missileTicks;
    Stretches flight, gameOn;
    bool playing = false;
    // Missiles in flight while the enemy flies: the busiest the game gets.
    auto sampleFlight = [&] {
        if (playing) {
            flight.sample(game.Timer1.enabled() && game.Timer3.enabled());
            gameOn.sample(game.Timer3.enabled());
        }
    };
    game.Timer3.setHandler([&] {
        sampleFlight();
        enemyTicks.tick(monotonicNanos());
        game.Timer3Timer();
        sampleFlight();
        enemyTicks.expect(game.Timer3.interval());
        if (!game.Timer1.enabled())
            missileTicks.restart();
    });
    game.Timer1.setHandler([&] {
        sampleFlight();
        // Ticks held back while the pair is out of sight come in a batch by
        // design, each counting as its own due moment; the pace is that of
        // the ticks that wake the program.
        const TimerService& timers = shell.session().timers();
        if (timers.clock().now() - *timers.tickBeingHandled() > TimerService::kOnTimeToleranceMicros) {
            missileTicks.restart();
        } else {
            missileTicks.tick(monotonicNanos());
            missileTicks.expect(game.Timer1.interval());
        }
        game.Timer1Timer();
        sampleFlight();
    });
    game.Timer2.setHandler([&] {
        game.Timer2Timer();
        sampleFlight();
        if (!game.Timer1.enabled())
            missileTicks.restart();
    });

    PaintLog paints;
    shell.gameWindow().view().installEventFilter(&paints);
    shell.gameWindow().view().gauge()->installEventFilter(&paints);

    Pilot pilot(game, shell.gameWindow());
    Span idle, play;
    double idleCpu = 0, playCpu = 0, playSeconds_ = 0;

    FirstPaint firstPaint([&] {
        std::printf("startup_ms %.2f\n", millisSinceSpawn());
        QTimer::singleShot(500, [&] {
            idle.begin();
            QTimer::singleShot(idleSeconds * 1000, [&] {
                idleCpu = idle.cpuShare();
                paints.recording = true;
                playing = true;
                play.begin();
                sampleFlight();
                pilot.start();
                QTimer::singleShot(playSeconds * 1000, [&] {
                    playCpu = play.cpuShare();
                    playing = false;
                    flight.finish();
                    gameOn.finish();
                    playSeconds_ = play.seconds();
                    pilot.stop();
                    QApplication::quit();
                });
            });
        });
    });
    shell.gameWindow().view().installEventFilter(&firstPaint);
    shell.start(fullScreen);
    QApplication::exec();

    const Percentiles paint = percentiles(paints.micros);
    for (const auto& [name, log] : {std::pair<const char*, const TickLog&>{"timer3", enemyTicks}, {"timer1", missileTicks}}) {
        std::printf("%s_ticks %zu\n%s_mean_ms %.3f\n%s_ideal_ms %.3f\n%s_mean_ratio %.4f\n%s_p99_ratio %.4f\n", name,
                    log.intervals.size(), name, log.meanInterval(), name, log.meanIdeal(), name, log.paceRatio(), name,
                    percentiles(log.ratios).p99);
    }
    std::printf("cpu_idle_percent %.3f\ncpu_play_percent %.3f\n", idleCpu * 100, gameOn.share() * 100);
    std::printf("play_seconds %.1f\ncpu_play_any_percent %.3f\n", double(gameOn.wall) / 1e6, playCpu * 100);
    std::printf("cpu_flight_percent %.3f\nflight_seconds %.1f\n", flight.share() * 100, double(flight.wall) / 1e6);
    std::printf("game_over %d\n", game.Timer3.enabled() ? 0 : 1);
    std::printf("paints_per_second %.1f\narea_per_second %.0f\n", double(paints.micros.size()) / playSeconds_,
                paints.area / playSeconds_);
    std::printf("paint_median_us %.1f\npaint_p99_us %.1f\n", paint.median, paint.p99);
    std::printf("launches %d\nhits %d\nlives %d\n", pilot.launches(), game.state.Hits, game.state.Lives);
    std::printf("peak_kib %ld\n", peakResidentKiB());
    return 0;
}

} // namespace
} // namespace zardavi::bench

int main(int argc, char* argv[])
{
    if (argc > 2 && std::string(argv[1]) == "--spawn")
        return zardavi::bench::spawn(argv + 2);
    zardavi::DisplayCheck display;
    if (display.problem()) {
        std::fprintf(stderr, "zardavi-bench: %s\n", display.problem()->c_str());
        return 1;
    }
    return zardavi::bench::run(argc, argv, display);
}
