// Measuring helpers shared by the benchmark programs: the start-up clock
// handed over by the spawner, first-paint detection, CPU and peak memory.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zardavi::bench {

// Monotonic nanoseconds, comparable across processes.
std::int64_t monotonicNanos();
// User plus system CPU time of this process so far, in microseconds.
std::int64_t cpuMicros();
// Peak resident memory of this process so far, in KiB.
long peakResidentKiB();

// Milliseconds from the moment the spawner started this program
// (ZARDAVI_BENCH_T0) to now; negative when not started by the spawner.
double millisSinceSpawn();

// Runs `program` with the spawn time in its environment; returns only on failure.
int spawn(char* const argv[]);

// Calls `done` once, when the watched widget has finished its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> done) : done_(std::move(done)) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> done_;
};

// Shows `window`, runs `afterShown` (the program's work between the showing
// and the event loop) and runs the event loop for
// `seconds`, printing the start-up to its first paint ("startup_ms") and, at
// the end, the peak memory ("peak_kib"): the yardsticks' whole measurement.
int showAndMeasure(QWidget& window, int seconds, const std::function<void()>& afterShown = {});

struct Percentiles {
    double mean = 0;
    double median = 0;
    double p99 = 0;
};
Percentiles percentiles(std::vector<double> values);

} // namespace zardavi::bench
