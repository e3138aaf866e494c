// zardavi-bench-steady: steady steering in the running program, its keys sent
// to the game window as the window system sends them. Prints
// "name value" rows: the first step's delay after the press, the gaps
// between steps while the key is held (mean and longest), and the program's
// wake-ups per second with no key held, with the desktop's repeat and with
// steady steering (a wake-up is a voluntary context switch: each return from
// the event loop's wait); and the game's CPU share, running with no key
// held, at full speed and at half speed.
//   zardavi-bench-steady [SECONDS]
#include "app/QtShell.h"
#include "game/Unit1.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zardavi;

long wakeUps()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_nvcsw;
}

double cpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(r.ru_utime) + seconds(r.ru_stime);
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void send(QWidget& window, QEvent::Type type)
{
    QKeyEvent event(type, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    QApplication::sendEvent(&window, &event);
}

// The CPU share, in percent, of `seconds` of the game running on its own.
double cpuPercent(int seconds)
{
    const double before = cpuSeconds();
    runFor(seconds * 1000);
    return (cpuSeconds() - before) * 100 / seconds;
}

double idleWakeUpsPerSecond(int seconds)
{
    const long before = wakeUps();
    runFor(seconds * 1000);
    return double(wakeUps() - before) / seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 5;
    Settings settings;
    settings.steering = Steering::Steady;
    QtShell shell({}, settings);
    shell.start();
    runFor(1000);
    TForm1& game = shell.session().game();
    // Held on the left edge's far side: 90 steps before the band's end.
    const SteadyClock clock;
    const int left = game.Image2.left();
    const Micros pressed = clock.now();
    send(shell.gameWindow(), QEvent::KeyPress);
    const double firstStepMs = game.Image2.left() != left ? double(clock.now() - pressed) / 1000 : -1;

    // Each step's moment, looked for every millisecond for 2.4 s: 60 beats.
    std::vector<Micros> steps{pressed};
    int last = game.Image2.left();
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (game.Image2.left() != last) {
            last = game.Image2.left();
            steps.push_back(clock.now());
        }
    });
    look.start(1);
    runFor(2400);
    look.stop();
    send(shell.gameWindow(), QEvent::KeyRelease);
    double sum = 0, longest = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const double gap = double(steps[i] - steps[i - 1]) / 1000;
        sum += gap;
        longest = std::max(longest, gap);
    }
    const double mean = steps.size() > 1 ? sum / double(steps.size() - 1) : -1;

    const double steady = idleWakeUpsPerSecond(seconds);
    shell.steadySteering().setSteering(Steering::Desktop);
    const double desktop = idleWakeUpsPerSecond(seconds);
    Settings slowed = settings;
    const double fullCpu = cpuPercent(seconds);
    slowed.speed = 50;
    // Silent as it started: no sound server's costs in the figures.
    slowed.muted = true;
    shell.applySettings(slowed);
    const double halfCpu = cpuPercent(seconds);
    std::printf("first_step_ms %.3f\n", firstStepMs);
    std::printf("step_gap_mean_ms %.2f\n", mean);
    std::printf("step_gap_longest_ms %.2f\n", longest);
    std::printf("idle_wakeups_per_s_desktop %.1f\n", desktop);
    std::printf("idle_wakeups_per_s_steady %.1f\n", steady);
    std::printf("cpu_percent_full_speed %.2f\n", fullCpu);
    std::printf("cpu_percent_half_speed %.2f\n", halfCpu);
    return 0;
}
