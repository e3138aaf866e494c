/*
 * Takes timing, CPU and memory readings from the system and ties start-up time to a window's first
 * paint. spawn puts a monotonic stamp in the environment and then replaces the process image; the
 * new program subtracts that stamp once its window has painted. showAndMeasure installs the paint
 * filter before showing the window, so the first paint cannot be missed.
 */
#include "bench/Probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace zardavi::bench {

std::int64_t monotonicNanos()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

std::int64_t cpuMicros()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto micros = [](const timeval& t) { return std::int64_t{t.tv_sec} * 1'000'000 + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

double millisSinceSpawn()
{
    const char* t0 = std::getenv("ZARDAVI_BENCH_T0");
    if (!t0)
        return -1;
    return double(monotonicNanos() - std::atoll(t0)) / 1e6;
}

int spawn(char* const argv[])
{
    const std::string now = std::to_string(monotonicNanos());
    setenv("ZARDAVI_BENCH_T0", now.c_str(), 1);
    // The environment survives execv, which comes back only on failure; 127 is the shell's code
    // for a command not found.
    execv(argv[0], argv);
    return 127;
}

// Calling event() directly bypasses the filters, so this does not recurse; returning true keeps Qt
// from delivering the same paint again.
bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !done_)
        return false;
    // Paint first, then report: the frame counts once it is drawn.
    static_cast<QObject*>(watched)->event(event);
    // Emptied before the call, so a paint arriving while the callback runs is not reported again.
    auto done = std::move(done_);
    done_ = nullptr;
    done();
    return true;
}

Percentiles percentiles(std::vector<double> values)
{
    Percentiles p;
    if (values.empty())
        return p;
    std::sort(values.begin(), values.end());
    p.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    p.median = values[values.size() / 2];
    // 200 values give index 198, the second largest; 100 or fewer give the largest.
    p.p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
    return p;
}

int showAndMeasure(QWidget& window, int seconds, const std::function<void()>& afterShown)
{
    FirstPaint firstPaint([] { std::printf("startup_ms %.2f\n", millisSinceSpawn()); });
    window.installEventFilter(&firstPaint);
    window.show();
    if (afterShown)
        afterShown();
    // The period starts after afterShown returns, so its work does not shorten the run.
    QTimer::singleShot(seconds * 1000, [] {
        std::printf("peak_kib %ld\n", peakResidentKiB());
        QApplication::quit();
    });
    return QApplication::exec();
}

} // namespace zardavi::bench
