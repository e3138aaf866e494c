// Drives the timer service from the Qt event loop in real time: one precise
// single-shot QTimer is always armed for the earliest due tick, and each
// wake-up delivers one tick, so input and painting get their turn between
// ticks as they would between the window system's timer messages.
#pragma once

#include "app/TimerService.h"

#include <QObject>
#include <QTimer>

namespace zardavi {

class QtTimerDriver final : public QObject {
    Q_OBJECT
public:
    explicit QtTimerDriver(TimerService& timers, QObject* parent = nullptr);

    // Number of wake-ups so far, for the benchmark.
    long long wakeUps() const { return wakeUps_; }

private:
    void arm();
    void wake();

    TimerService& timers_;
    QTimer wakeUp_;
    bool delivering_ = false;
    long long wakeUps_ = 0;
};

} // namespace zardavi
